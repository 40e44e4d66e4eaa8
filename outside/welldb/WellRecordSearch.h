#pragma once

#include <vector>

#include "welldb/WellValues.h"

// Index range of the records that satisfy inside(record): the first and the last such index.
// Returns 1 when there is one; otherwise 0 with both indices -1.
template <class RECORD, class PREDICATE>
int FindRecordRange(const std::vector<RECORD>& records, PREDICATE inside, int& start, int& stop)
{
    start = -1;
    stop = -1;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        if (!inside(records[static_cast<std::size_t>(i)])) continue;
        if (start < 0) start = i;
        stop = i;
    }
    return start >= 0 ? 1 : 0;
}

// A record lies inside a depth interval when its (set) top depth does, both ends included.
inline bool IsDepthInInterval(double depth, double top, double bottom)
{
    return IsWellValueSet(depth) && depth >= top && depth <= bottom;
}

// Range of the reservoir records (fine or sand strata) whose shallowest part top lies inside
// the interval.
template <class RECORD>
int FindReservoirRange(const std::vector<RECORD>& records, double top, double bottom, int& start, int& stop)
{
    return FindRecordRange(
        records,
        [=](const RECORD& record) { return IsDepthInInterval(record.GetExtentTopDepth(), top, bottom); },
        start, stop);
}
