#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellDataList.h"
#include "welldb/WELLPETROPHYSICS.h"
#include "welldb/WellValues.h"

class CWellData;
class CWellStratum;
class CStratumManager;

// One stratum of one well at one grade: the catalogue stratum it stands for (name and index),
// its top depth and thickness, properties, interpretation code and facies. The sand totals are
// computed from the well's sand strata whenever they are asked for.
class WELLSTRATUM : public WELLPETROPHYSICS {
public:
    CString GetName() const { return m_strName.Get(); }
    // Index of the stratum in the catalogue at the table's grade (-1 for a record outside a table).
    int GetIndex() const { return m_iIndex; }

    double GetTopDepth() const { return m_dTopDepth; }
    void SetTopDepth(double depth) { m_dTopDepth = depth; }
    double GetThick() const { return m_dThick; }
    void SetThick(double thick) { m_dThick = thick; }
    // WELL_NO_VALUE unless top and thickness are known.
    double GetBottomDepth() const { return WellBottomDepth(m_dTopDepth, m_dThick); }

    CString GetFaciesType() const { return m_strFaciesType.Get(); }
    void SetFaciesType(const char* text) { m_strFaciesType.Set(text); }

    // Thickness of the well's sand-stratum, sandstone and net valid parts that lies between the
    // stratum's top and bottom (parts crossing a boundary count with their inside length only);
    // 0 without a table, without sand strata or without a known bottom.
    double GetTotalSandStratumThick() const;
    double GetTotalSandThick() const;
    double GetTotalNetValidThick() const;

private:
    friend class CWellStratum;

    double TotalThickOf(int part) const;

    CWellNameText m_strName;
    int m_iIndex = -1;
    double m_dTopDepth = WELL_NO_VALUE;
    double m_dThick = WELL_NO_VALUE;
    CWellCodeText m_strFaciesType;
    const CWellStratum* m_pOwner = nullptr;
};

// A well's strata at one grade. The table mirrors the stratum catalogue of its grade: record i
// is catalogue stratum i, so callers may address a stratum by its catalogue index. Strata the
// well does not have keep unset tops. Records are never added or removed from outside; the
// table follows the catalogue through Synchronize.
class CWellStratum : public CWellRecordList<WELLSTRATUM> {
public:
    CWellStratum(const CWellData& well, int grade);

    int GetGrade() const { return m_iGrade; }
    const CWellData& GetWell() const { return m_well; }
    int GetStratumCount() const { return GetDataCount(); }

    // The record of that stratum name, null when the table has none.
    WELLSTRATUM* GetDataByName(const char* name);

    // First and last record inside the interval (by top depth, ends included), of that name, or
    // of that catalogue index; 1 when found, else 0 with both indices -1.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const;
    int GetStartAndStopIndex(const char* name, int& start, int& stop) const;
    int GetStartAndStopIndex(int index, int& start, int& stop) const;

    // Keeps one record per catalogue stratum but forgets every value: tops, thicknesses,
    // properties and texts return to unset.
    void ClearData() override;
    // Brings the table in line with the catalogue: one record per catalogue stratum, in catalogue
    // order, keeping the values of the strata it already held. Records move (and pointers to them
    // go stale) only when the catalogue of the grade changed since the last call.
    void Synchronize();
    // Rebuilds the strata of this grade from the well's strata one grade finer, through the
    // catalogue's parent links: a stratum's top is the shallowest top of its children with a set
    // top, its bottom the deepest bottom among them (a child without thickness reaches to its top).
    // Strata without such children lose top and thickness. Nothing happens when the well has no
    // finer table.
    void BuildFromChildStratum();
    // Makes the strata follow one another: each stratum with a set top reaches down to the next
    // deeper top set after it in catalogue order; the deepest keeps its own thickness. Records
    // stay in catalogue order and none is dropped, so catalogue indices keep addressing them.
    void CheckStratumData();

private:
    const CStratumManager& Catalogue() const;
    WELLSTRATUM BlankRecord(const char* name, int index) const;
    bool IsSynchronized() const;
    int ParentIndexOf(const WELLSTRATUM& child) const;

    const CWellData& m_well;
    int m_iGrade;
};
