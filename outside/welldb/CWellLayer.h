#pragma once

#include "welldb/CWellDataList.h"
#include "welldb/WellValues.h"

class CWellLayer;

// One layer of one well at one grade of the layer system: top, thickness and bottom depth, and
// whether the layer is missing in the well (CalculateAbsenceType).
class WELLLAYER {
public:
    double GetTopDepth() const { return m_dTopDepth; }
    void SetTopDepth(double depth) { m_dTopDepth = depth; }
    double GetThick() const { return m_dThick; }
    void SetThick(double thick) { m_dThick = thick; }
    double GetBottomDepth() const { return m_dBottomDepth; }
    void SetBottomDepth(double depth) { m_dBottomDepth = depth; }
    // 1 when the well lacks the layer (no top, no thickness or none left), else 0. A top of 0 is
    // the surface, a real top.
    int GetAbsenceType() const { return m_iAbsenceType; }

private:
    friend class CWellLayer;

    double m_dTopDepth = WELL_NO_VALUE;
    double m_dThick = WELL_NO_VALUE;
    double m_dBottomDepth = WELL_NO_VALUE;
    int m_iAbsenceType = 1;
};

// A well's layers at one grade. Record i is layer i of the layer catalogue at that grade, so
// callers address a layer by its catalogue index; layers the well lacks keep unset values.
class CWellLayer : public CWellRecordList<WELLLAYER> {
public:
    CWellLayer(int grade, int layerCount);

    int GetGrade() const { return m_iGrade; }

    // Keeps the records but forgets every value.
    void ClearData() override;
    // Follows a grown catalogue: adds unset records up to the count, keeping the others.
    void Resize(int layerCount);
    // Marks every layer without a known top and a positive thickness as absent.
    void CalculateAbsenceType();

private:
    int m_iGrade;
};
