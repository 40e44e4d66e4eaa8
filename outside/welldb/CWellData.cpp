#include "welldb/CWellData.h"

#include "framework/CInvalidArgException.h"

namespace {

bool IsGrade(int grade) { return grade >= 0 && grade < WELL_GRADE_COUNT; }

std::size_t CheckedGrade(int grade)
{
    if (!IsGrade(grade)) AfxThrowInvalidArgException();
    return static_cast<std::size_t>(grade);
}

// The list in the slot, made with the given arguments when the slot is empty.
template <class LIST, class... ARGS>
LIST& Ensure(std::unique_ptr<LIST>& slot, ARGS&&... args)
{
    if (!slot) slot = std::make_unique<LIST>(std::forward<ARGS>(args)...);
    return *slot;
}

}  // namespace

CWellData::CWellData(const char* wellName, const CStratumManager& stratumManager)
    : m_strWellName(wellName), m_stratumManager(stratumManager)
{
}

CWellStratum* CWellData::GetWellStratum(int grade)
{
    return IsGrade(grade) ? m_stratum[static_cast<std::size_t>(grade)].get() : nullptr;
}

const CWellStratum* CWellData::GetWellStratum(int grade) const
{
    return IsGrade(grade) ? m_stratum[static_cast<std::size_t>(grade)].get() : nullptr;
}

CWellFineStratum* CWellData::GetWellFineStratum(int grade)
{
    return IsGrade(grade) ? m_fineStratum[static_cast<std::size_t>(grade)].get() : nullptr;
}

CWellStratum& CWellData::CreateWellStratum(int grade)
{
    return Ensure(m_stratum[CheckedGrade(grade)], *this, grade);
}

CWellFineStratum& CWellData::CreateWellFineStratum(int grade)
{
    return Ensure(m_fineStratum[CheckedGrade(grade)], *this, grade);
}

CWellSandStratum& CWellData::CreateWellSandStratum() { return Ensure(m_sandStratum); }

CWellInterStratum& CWellData::CreateWellInterStratum() { return Ensure(m_interStratum); }

CWellShoot& CWellData::CreateWellShoot() { return Ensure(m_shoot); }

CWellFaultPoint& CWellData::CreateWellFaultPoint() { return Ensure(m_faultPoint); }

CWellLog& CWellData::CreateWellLog() { return Ensure(m_log); }

CInterpreterLog& CWellData::CreateInterpreterLog() { return Ensure(m_interpreterLog, *this); }

CWellLayer* CWellData::GetWellLayer(int grade)
{
    return grade >= 0 && grade < WELL_LAYER_GRADE_COUNT ? m_layer[static_cast<std::size_t>(grade)].get()
                                                        : nullptr;
}

CWellLayer& CWellData::CreateWellLayer(int grade, int layerCount)
{
    if (grade < 0 || grade >= WELL_LAYER_GRADE_COUNT) AfxThrowInvalidArgException();
    CWellLayer& table = Ensure(m_layer[static_cast<std::size_t>(grade)], grade, layerCount);
    table.Resize(layerCount);
    return table;
}
