#include "strat/TrendSurface.h"

#include <utility>

TrendSurface::TrendSurface(std::vector<MapPoint> points, std::vector<double> columns, int strata)
    : m_points(std::move(points)),
      m_columns(std::move(columns)),
      m_iStrata(strata),
      m_grid(m_points, kTrendSurfaceRadius)
{
}

void TrendSurface::EstimateAt(double x, double y, std::span<double> estimates) const
{
    // One buffer per thread of work, so that reading many places allocates once.
    thread_local std::vector<int> candidates;
    m_grid.FindCandidates(x, y, candidates);
    const InverseDistanceWeights weights =
        InverseDistanceWeights::Compute(m_points, candidates, x, y, kTrendSurfaceRadius, kTrendSurfacePower);
    const std::size_t strata = static_cast<std::size_t>(m_iStrata);
    for (std::size_t stratum = 0; stratum < strata; ++stratum) {
        estimates[stratum] = weights.Estimate([this, stratum, strata](int point) {
            return m_columns[static_cast<std::size_t>(point) * strata + stratum];
        });
    }
}
