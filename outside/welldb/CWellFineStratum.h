#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellDataList.h"
#include "welldb/WELLRESERVOIR.h"

class CWellData;
class CWellFineStratum;

// One interpreted interval of a catalogue stratum in one well (a stratum may be split into
// several): the stratum name, the interval's own number as text, the reservoir parts and
// properties, and its facies, perforation text and representative (connection) well.
class WELLFINESTRATUM : public WELLRESERVOIR {
public:
    CString GetName() const { return m_strName.Get(); }
    void SetName(const char* name) { m_strName.Set(name); }
    CString GetIndex() const { return m_strIndex.Get(); }
    void SetIndex(const char* text) { m_strIndex.Set(text); }

    CString GetFaciesType() const { return m_strFaciesType.Get(); }
    void SetFaciesType(const char* text) { m_strFaciesType.Set(text); }
    CString GetShoot() const { return m_strShoot.Get(); }
    void SetShoot(const char* text) { m_strShoot.Set(text); }
    CString GetConnectionWellName() const { return m_strConnectionWellName.Get(); }
    void SetConnectionWellName(const char* wellName) { m_strConnectionWellName.Set(wellName); }

    // Name of the stratum that encloses this one: the catalogue parent of the stratum named by
    // the record at its table's grade. Empty at grade 0, for a name the catalogue lacks, and for
    // a record outside a table.
    CString GetStratumGroupName() const;

private:
    friend class CWellFineStratum;

    CWellNameText m_strName;
    CWellCodeText m_strIndex;
    CWellCodeText m_strFaciesType;
    CWellCodeText m_strShoot;
    CWellNameText m_strConnectionWellName;
    const CWellFineStratum* m_pOwner = nullptr;
};

// A well's fine strata at one grade, in depth order as interpreted.
class CWellFineStratum : public CWellRecordList<WELLFINESTRATUM> {
public:
    CWellFineStratum(const CWellData& well, int grade) : m_well(well), m_iGrade(grade) {}

    int GetGrade() const { return m_iGrade; }
    const CWellData& GetWell() const { return m_well; }

    // Appends a copy and returns its index.
    int AddData(const WELLFINESTRATUM& record);

    // Name of the record at index; an index outside the list raises CInvalidArgException.
    CString GetName(int index) const { return GetData(index)->GetName(); }

    // First and last record of that stratum name, of the catalogue stratum with that index at
    // the table's grade, or inside the depth interval (by the shallowest top of the record's
    // parts, ends included); 1 when found, else 0 with both indices -1.
    int GetStartAndStopIndex(const char* name, int& start, int& stop) const;
    int GetStartAndStopIndex(int index, int& start, int& stop) const;
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const;

private:
    const CWellData& m_well;
    int m_iGrade;
};
