#include "welldb/CInterpreterLog.h"

#include "welldb/CWellData.h"

namespace {

bool IsSet(double value) { return value != WELL_NO_VALUE; }

}  // namespace

void CInterpreterLog::Clear()
{
    for (std::vector<Interval>& intervals : m_intervals) intervals.clear();
}

void CInterpreterLog::Initialize()
{
    // The log draws each interpreted part that has both ends; a part left uninterpreted has no
    // place on it.
    if (const CWellSandStratum* sandStrata = m_well.GetWellSandStratum()) {
        for (int i = 0; i < sandStrata->GetDataCount(); ++i) {
            const WELLSANDSTRATUM& sand = *sandStrata->GetData(i);
            const auto addPart = [this](Kind kind, double top, double thick) {
                if (IsSet(top) && IsSet(thick)) Add(kind, top, top + thick);
            };
            addPart(SandStratum, sand.GetSandStratumTopDepth(), sand.GetSandStratumThick());
            addPart(Sand, sand.GetSandTopDepth(), sand.GetSandThick());
            addPart(Valid, sand.GetValidTopDepth(), sand.GetValidThick());
        }
    }
    if (const CWellInterStratum* interStrata = m_well.GetWellInterStratum()) {
        for (int i = 0; i < interStrata->GetDataCount(); ++i) {
            const WELLINTERSTRATUM& layer = *interStrata->GetData(i);
            if (IsSet(layer.GetDepth()) && IsSet(layer.GetThick()))
                Add(InterStratum, layer.GetDepth(), layer.GetDepth() + layer.GetThick());
        }
    }
}
