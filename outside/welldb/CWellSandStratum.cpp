#include "welldb/CWellSandStratum.h"

#include <algorithm>
#include <cmath>

#include "welldb/WellRecordSearch.h"

namespace {

constexpr double kMatchTolerance = 0.01;

bool IsNear(double a, double b) { return std::fabs(a - b) <= kMatchTolerance; }

}  // namespace

WELLSANDSTRATUM* CWellSandStratum::GetData(double top, double thick, int part)
{
    if (part < 0 || part >= WELLRESERVOIR::kPartCount) return nullptr;
    const auto found = std::find_if(m_records.begin(), m_records.end(), [=](const WELLSANDSTRATUM& record) {
        return IsWellValueSet(record.PartTop(part)) && IsNear(record.PartTop(part), top) &&
               IsNear(record.PartThick(part), thick);
    });
    return found == m_records.end() ? nullptr : &*found;
}

double CWellSandStratum::GetStartDepth() const
{
    double start = WELL_NO_VALUE;
    for (const WELLSANDSTRATUM& record : m_records) start = std::min(start, record.GetExtentTopDepth());
    return start;
}

double CWellSandStratum::GetStopDepth() const
{
    double stop = WELL_NO_VALUE;
    for (const WELLSANDSTRATUM& record : m_records) {
        const double bottom = record.GetExtentBottomDepth();
        if (bottom != WELL_NO_VALUE) stop = stop == WELL_NO_VALUE ? bottom : std::max(stop, bottom);
    }
    return stop;
}

int CWellSandStratum::GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
{
    return FindReservoirRange(m_records, top, bottom, start, stop);
}
