#include "welldb/CWellInterStratum.h"

#include "welldb/WellRecordSearch.h"

int CWellInterStratum::GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
{
    return FindRecordRange(
        m_records,
        [=](const WELLINTERSTRATUM& record) { return IsDepthInInterval(record.GetDepth(), top, bottom); },
        start, stop);
}
