#include "welldb/CWellShoot.h"

#include <algorithm>

namespace {

bool IsGrade(int grade) { return grade >= 0 && grade < WELL_GRADE_COUNT; }

}  // namespace

CString WELLSHOOT::GetStratum(int grade) const
{
    return IsGrade(grade) ? m_strStratum[grade].Get() : CString();
}

void WELLSHOOT::SetStratum(int grade, const char* name)
{
    if (IsGrade(grade)) m_strStratum[grade].Set(name);
}

void CWellShoot::SortData()
{
    const auto sortKey = [](const WELLSHOOT& record) {
        return IsWellValueSet(record.GetTopDepth()) ? record.GetTopDepth() : WELL_NO_VALUE;
    };
    std::stable_sort(m_records.begin(), m_records.end(),
                     [&](const WELLSHOOT& a, const WELLSHOOT& b) { return sortKey(a) < sortKey(b); });
}
