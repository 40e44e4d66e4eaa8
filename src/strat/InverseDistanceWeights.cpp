/*
 * Computes inverse-distance estimates in two ways: Compute turns a candidate list into normalised
 * per-point weights that can be reused for many values, and EstimateByFullScan weighs every point
 * directly. Both measure with MapDistance and sum their terms in list order.
 */
#include "strat/InverseDistanceWeights.h"

#include <cmath>

double MapDistance(double x, double y, const MapPoint& point)
{
    const double dx = x - point.x;
    const double dy = y - point.y;
    return std::sqrt(dx * dx + dy * dy);
}

InverseDistanceWeights InverseDistanceWeights::Compute(std::span<const MapPoint> points,
                                                       std::span<const int> candidates, double x, double y,
                                                       double radius, double power)
{
    InverseDistanceWeights weights;
    double weightSum = 0.0;
    for (const int point : candidates) {
        const double distance = MapDistance(x, y, points[static_cast<std::size_t>(point)]);
        // An exact hit discards any terms already gathered, since 1 / 0^power would be infinite.
        if (distance == 0.0) {
            weights.m_iExactPoint = point;
            weights.m_terms.clear();
            return weights;
        }
        if (distance <= radius) {
            const double weight = 1.0 / std::pow(distance, power);
            weights.m_terms.push_back({point, weight});
            weightSum += weight;
        }
    }
    // When no point is in range there are no terms, so the zero sum is never used as a divisor.
    for (Term& term : weights.m_terms) term.weight /= weightSum;
    return weights;
}

double EstimateByFullScan(std::span<const MapPoint> points, std::span<const double> values, double x,
                          double y, double radius, double power)
{
    std::vector<double> keptWeights;
    std::vector<double> keptValues;
    double weightSum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = MapDistance(x, y, points[i]);
        if (distance == 0.0) return values[i];
        if (distance <= radius) {
            const double weight = 1.0 / std::pow(distance, power);
            keptWeights.push_back(weight);
            keptValues.push_back(values[i]);
            weightSum += weight;
        }
    }
    double estimate = 0.0;
    for (std::size_t i = 0; i < keptWeights.size(); ++i)
        estimate += keptWeights[i] / weightSum * keptValues[i];
    return estimate;
}
