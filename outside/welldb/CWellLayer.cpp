#include "welldb/CWellLayer.h"

CWellLayer::CWellLayer(int grade, int layerCount) : m_iGrade(grade) { Resize(layerCount); }

void CWellLayer::ClearData()
{
    for (WELLLAYER& layer : m_records) layer = WELLLAYER();
}

void CWellLayer::Resize(int layerCount)
{
    if (layerCount > GetDataCount()) m_records.resize(static_cast<std::size_t>(layerCount));
}

void CWellLayer::CalculateAbsenceType()
{
    for (WELLLAYER& layer : m_records) {
        const bool present =
            layer.m_dTopDepth != WELL_NO_VALUE && layer.m_dThick != WELL_NO_VALUE && layer.m_dThick > 0.0;
        layer.m_iAbsenceType = present ? 0 : 1;
    }
}
