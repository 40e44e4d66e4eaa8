#pragma once

#include <span>
#include <vector>

#include "strat/InverseDistanceWeights.h"
#include "strat/StandardWellGrid.h"

// The stratum tops of the standard wells as a surface that can be read anywhere in the map
// plane by inverse-distance weighting (radius 200, power 4). Reading one place weighs the
// standard wells once for all strata and looks only at those the grid puts near it, with the
// very result the plain estimate of each stratum over every well gives.
class TrendSurface {
public:
    // columns holds each point's strata tops one point after another (strata values per point).
    TrendSurface(std::vector<MapPoint> points, std::vector<double> columns, int strata);

    int GetStrataCount() const { return m_iStrata; }

    // The estimate of every stratum at (x, y) into estimates (one value per stratum).
    void EstimateAt(double x, double y, std::span<double> estimates) const;

private:
    std::vector<MapPoint> m_points;
    std::vector<double> m_columns;
    int m_iStrata;
    StandardWellGrid m_grid;
};
