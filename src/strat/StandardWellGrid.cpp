#include "strat/StandardWellGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Cells numbered beyond this many from the origin (a hundred billion metres at the trend
// surface's radius) would no longer fit the key below with room for the widening; such wells are
// simply always candidates.
constexpr double kGridCellLimit = static_cast<double>(std::int64_t{1} << 29);
// Widening of a cell, relative to its size: far beyond the rounding of any distance inside the
// grid's limits.
constexpr double kCellMargin = 1e-6;
constexpr std::int64_t kCellBias = std::int64_t{1} << 30;
constexpr unsigned kRowBits = 31;

}  // namespace

StandardWellGrid::StandardWellGrid(std::span<const MapPoint> points, double cellSize)
    : m_dCellSize(cellSize), m_iPointCount(static_cast<int>(points.size()))
{
    for (int i = 0; i < m_iPointCount; ++i) {
        const MapPoint& point = points[static_cast<std::size_t>(i)];
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
        if (IsInGrid(point.x, point.y))
            m_cells[CellKey(CellOf(point.x), CellOf(point.y))].push_back(i);
        else
            m_farPoints.push_back(i);
    }
}

bool StandardWellGrid::IsInGrid(double x, double y) const
{
    const double limit = m_dCellSize * kGridCellLimit;
    return std::abs(x) < limit && std::abs(y) < limit;
}

std::int64_t StandardWellGrid::CellOf(double coordinate) const
{
    return static_cast<std::int64_t>(std::floor(coordinate / m_dCellSize));
}

std::uint64_t StandardWellGrid::CellKey(std::int64_t column, std::int64_t row)
{
    return (static_cast<std::uint64_t>(column + kCellBias) << kRowBits) |
           static_cast<std::uint64_t>(row + kCellBias);
}

void StandardWellGrid::FindCandidates(double x, double y, std::vector<int>& candidates) const
{
    candidates.clear();
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!IsInGrid(x, y)) {
        candidates.resize(static_cast<std::size_t>(m_iPointCount));
        std::iota(candidates.begin(), candidates.end(), 0);
        return;
    }
    const double reach = m_dCellSize * (1.0 + kCellMargin);
    for (std::int64_t column = CellOf(x - reach); column <= CellOf(x + reach); ++column) {
        for (std::int64_t row = CellOf(y - reach); row <= CellOf(y + reach); ++row) {
            const auto cell = m_cells.find(CellKey(column, row));
            if (cell != m_cells.end())
                candidates.insert(candidates.end(), cell->second.begin(), cell->second.end());
        }
    }
    candidates.insert(candidates.end(), m_farPoints.begin(), m_farPoints.end());
    std::sort(candidates.begin(), candidates.end());
}
