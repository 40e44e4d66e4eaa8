#pragma once

#include <vector>

#include "framework/CString.h"
#include "perforation/WATERSHOOT.h"

// The water-injection perforation intervals of one well, which the host fills when it needs
// them and asks depth questions of; nothing of it is stored.
class CWaterShootManager {
public:
    void SetWellName(const CString& wellName) { m_strWellName = wellName; }
    CString GetWellName() const { return m_strWellName; }

    int GetDataCount() const { return static_cast<int>(m_vectorWaterShoot.size()); }
    // The first interval, the others following it; null when there is none.
    WATERSHOOT* GetDataBuf() { return m_vectorWaterShoot.empty() ? nullptr : m_vectorWaterShoot.data(); }
    // An index outside the list raises CInvalidArgException.
    WATERSHOOT* GetData(int index);
    // Appends a copy and sorts by top; the interval passed in is then marked as this manager's.
    void AddData(WATERSHOOT& interval);
    // The list becomes a copy of the count intervals, in their order (no sorting), each marked
    // as this manager's. A negative count, or a null source for a positive count, raises
    // CInvalidArgException and leaves the list as it is.
    void SetData(const WATERSHOOT* source, int count);
    // By top depth, shallowest first; intervals with equal tops keep their order.
    void SortData();
    // Index of the first interval, in list order, that holds the depth (both ends included);
    // -1 when none does.
    int FindDataByDepth(double depth) const;
    // -9999.0 for an index outside the list.
    double GetDataTopDepth(int index) const;
    double GetDataBottomDepth(int index) const;
    double GetDataThick(int index) const;
    // Removes the intervals; the well name stays.
    void Clear() { m_vectorWaterShoot.clear(); }

private:
    const WATERSHOOT* IntervalOrNull(int index) const;

    std::vector<WATERSHOOT> m_vectorWaterShoot;
    CString m_strWellName;
};
