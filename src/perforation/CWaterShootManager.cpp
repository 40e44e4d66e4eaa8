#include "perforation/CWaterShootManager.h"

#include <algorithm>

#include "framework/CInvalidArgException.h"

namespace {
constexpr double kNoDepth = -9999.0;
}  // namespace

const WATERSHOOT* CWaterShootManager::IntervalOrNull(int index) const
{
    return index >= 0 && index < GetDataCount() ? &m_vectorWaterShoot[static_cast<std::size_t>(index)]
                                                : nullptr;
}

WATERSHOOT* CWaterShootManager::GetData(int index)
{
    if (IntervalOrNull(index) == nullptr) AfxThrowInvalidArgException();
    return &m_vectorWaterShoot[static_cast<std::size_t>(index)];
}

void CWaterShootManager::AddData(WATERSHOOT& interval)
{
    m_vectorWaterShoot.push_back(interval);
    SortData();
    interval.m_pWaterShootManager = this;
}

void CWaterShootManager::SetData(const WATERSHOOT* source, int count)
{
    if (count < 0 || (count > 0 && source == nullptr)) AfxThrowInvalidArgException();
    m_vectorWaterShoot.assign(source, source + count);
    for (WATERSHOOT& interval : m_vectorWaterShoot) interval.m_pWaterShootManager = this;
}

void CWaterShootManager::SortData()
{
    // Insertion: each interval moves up past every one whose top is strictly deeper, so equal
    // tops keep the order they were given in.
    for (std::size_t i = 1; i < m_vectorWaterShoot.size(); ++i) {
        const WATERSHOOT moving = m_vectorWaterShoot[i];
        std::size_t place = i;
        while (place > 0 && m_vectorWaterShoot[place - 1].m_dTopDepth > moving.m_dTopDepth) {
            m_vectorWaterShoot[place] = m_vectorWaterShoot[place - 1];
            --place;
        }
        m_vectorWaterShoot[place] = moving;
    }
}

int CWaterShootManager::FindDataByDepth(double depth) const
{
    const auto found = std::find_if(
        m_vectorWaterShoot.begin(), m_vectorWaterShoot.end(), [depth](const WATERSHOOT& interval) {
            return interval.m_dTopDepth <= depth && interval.GetBottomDepth() >= depth;
        });
    return found == m_vectorWaterShoot.end() ? -1 : static_cast<int>(found - m_vectorWaterShoot.begin());
}

double CWaterShootManager::GetDataTopDepth(int index) const
{
    const WATERSHOOT* interval = IntervalOrNull(index);
    return interval != nullptr ? interval->m_dTopDepth : kNoDepth;
}

double CWaterShootManager::GetDataBottomDepth(int index) const
{
    const WATERSHOOT* interval = IntervalOrNull(index);
    return interval != nullptr ? interval->GetBottomDepth() : kNoDepth;
}

double CWaterShootManager::GetDataThick(int index) const
{
    const WATERSHOOT* interval = IntervalOrNull(index);
    return interval != nullptr ? interval->m_dThick : kNoDepth;
}
