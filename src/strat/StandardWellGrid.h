#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "strat/InverseDistanceWeights.h"

// A spatial index of the standard wells: square cells as wide as the search radius, so that the
// wells within the radius of a place lie in the 3 x 3 cells around it. The cells are widened a
// little on every side, so that a well the plain distance puts exactly at the radius is never
// missed through rounding. Wells too far out for a cell number are always handed out, and those
// without a finite position never (no distance to them is within any radius).
class StandardWellGrid {
public:
    StandardWellGrid(std::span<const MapPoint> points, double cellSize);

    // Indexes of every point that may lie within cellSize of (x, y), ascending; the caller
    // measures each.
    void FindCandidates(double x, double y, std::vector<int>& candidates) const;

private:
    bool IsInGrid(double x, double y) const;
    std::int64_t CellOf(double coordinate) const;
    static std::uint64_t CellKey(std::int64_t column, std::int64_t row);

    double m_dCellSize;
    int m_iPointCount;
    std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
    std::vector<int> m_farPoints;
};
