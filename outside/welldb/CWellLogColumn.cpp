#include "welldb/CWellLogColumn.h"

#include <algorithm>
#include <cmath>

#include "framework/CInvalidArgException.h"

namespace {

constexpr double kSameIntervalTolerance = 0.0001;

}  // namespace

CWellLogColumn::CWellLogColumn(const char* name) : m_strName(name), m_strHead(name), m_strType(name) {}

void CWellLogColumn::ClearData()
{
    m_depths.clear();
    m_values.clear();
}

int CWellLogColumn::AddValue(double depth, double value)
{
    if (!std::isfinite(depth)) return -1;
    if (!std::isfinite(value)) value = LOG_NO_VALUE;
    if (m_depths.empty() || depth > m_depths.back()) {
        m_depths.push_back(depth);
        m_values.push_back(value);
        return GetDataCount() - 1;
    }
    const auto at = std::lower_bound(m_depths.begin(), m_depths.end(), depth);
    const auto index = at - m_depths.begin();
    if (at != m_depths.end() && *at == depth) {
        m_values[static_cast<std::size_t>(index)] = value;
    } else {
        m_depths.insert(at, depth);
        m_values.insert(m_values.begin() + index, value);
    }
    return static_cast<int>(index);
}

void CWellLogColumn::ReserveData(int count)
{
    if (count <= 0) return;
    m_depths.reserve(static_cast<std::size_t>(count));
    m_values.reserve(static_cast<std::size_t>(count));
}

std::size_t CWellLogColumn::CheckedIndex(int index) const
{
    if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
    return static_cast<std::size_t>(index);
}

double CWellLogColumn::GetDepth(int index) const { return m_depths[CheckedIndex(index)]; }

double CWellLogColumn::GetValue(int index) const { return m_values[CheckedIndex(index)]; }

void CWellLogColumn::SetValue(int index, double value) { m_values[CheckedIndex(index)] = value; }

double CWellLogColumn::GetValue(double depth) const
{
    const int above = FindDataByDepth(depth);
    if (above < 0) return LOG_NO_VALUE;
    const auto k = static_cast<std::size_t>(above);
    if (m_depths[k] == depth) return m_values[k];
    // Inside the curve and not on a sample, so a deeper sample exists.
    const double upper = m_values[k];
    const double lower = m_values[k + 1];
    if (upper == LOG_NO_VALUE || lower == LOG_NO_VALUE) return LOG_NO_VALUE;
    const double share = (depth - m_depths[k]) / (m_depths[k + 1] - m_depths[k]);
    return upper + share * (lower - upper);
}

double CWellLogColumn::GetStartDepth() const { return m_depths.empty() ? LOG_NO_VALUE : m_depths.front(); }

double CWellLogColumn::GetStopDepth() const { return m_depths.empty() ? LOG_NO_VALUE : m_depths.back(); }

double CWellLogColumn::GetInterval() const
{
    if (m_depths.size() < 2) return 0.0;
    return (m_depths.back() - m_depths.front()) / static_cast<double>(m_depths.size() - 1);
}

int CWellLogColumn::IsSameInterval() const
{
    const double interval = GetInterval();
    for (std::size_t i = 1; i < m_depths.size(); ++i) {
        if (std::fabs(m_depths[i] - m_depths[i - 1] - interval) > kSameIntervalTolerance) return 0;
    }
    return 1;
}

CWellLogColumn::SampleStatistics CWellLogColumn::Statistics(double top, double bottom) const
{
    SampleStatistics statistics;
    int start = 0;
    int stop = 0;
    if (GetStartAndStopIndex(top, bottom, start, stop) == 0) return statistics;
    for (int i = start; i <= stop; ++i) {
        const double value = m_values[static_cast<std::size_t>(i)];
        if (value == LOG_NO_VALUE) continue;
        statistics.min = statistics.count == 0 ? value : std::min(statistics.min, value);
        statistics.max = statistics.count == 0 ? value : std::max(statistics.max, value);
        statistics.sum += value;
        ++statistics.count;
    }
    return statistics;
}

double CWellLogColumn::GetAverageValue(double top, double bottom) const
{
    const SampleStatistics statistics = Statistics(top, bottom);
    return statistics.count == 0 ? LOG_NO_VALUE : statistics.sum / statistics.count;
}

double CWellLogColumn::GetMaxValue(double top, double bottom) const
{
    const SampleStatistics statistics = Statistics(top, bottom);
    return statistics.count == 0 ? LOG_NO_VALUE : statistics.max;
}

double CWellLogColumn::GetMinValue(double top, double bottom) const
{
    const SampleStatistics statistics = Statistics(top, bottom);
    return statistics.count == 0 ? LOG_NO_VALUE : statistics.min;
}

int CWellLogColumn::GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
{
    const auto first = std::lower_bound(m_depths.begin(), m_depths.end(), top);
    const auto last = std::upper_bound(m_depths.begin(), m_depths.end(), bottom);
    if (!(top <= bottom) || first >= last) {
        start = -1;
        stop = -1;
        return 0;
    }
    start = static_cast<int>(first - m_depths.begin());
    stop = static_cast<int>(last - m_depths.begin()) - 1;
    return 1;
}

int CWellLogColumn::FindDataByDepth(double depth) const
{
    if (m_depths.empty() || !(depth >= m_depths.front() && depth <= m_depths.back())) return -1;
    const auto below = std::upper_bound(m_depths.begin(), m_depths.end(), depth);
    return static_cast<int>(below - m_depths.begin()) - 1;
}
