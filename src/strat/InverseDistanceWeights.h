#pragma once

#include <span>
#include <vector>

// A standard well's place in the map plane.
struct MapPoint {
    double x = 0.0;
    double y = 0.0;
};

// The trend surface's search radius and distance power.
inline constexpr double kTrendSurfaceRadius = 200.0;
inline constexpr double kTrendSurfacePower = 4.0;

// What an inverse-distance estimate at one place takes from each point. The weights depend only
// on where the points and the place lie, so one set serves every stratum of a compare well.
// Points are kept in their list order, which is the order their terms are summed in.
class InverseDistanceWeights {
public:
    // The weights at (x, y) over the candidates (indexes into points, ascending), which must
    // include every point within the radius. The first candidate at the very place decides alone;
    // otherwise every candidate within the radius weighs 1 / distance^power, normalised by their
    // sum.
    static InverseDistanceWeights Compute(std::span<const MapPoint> points, std::span<const int> candidates,
                                          double x, double y, double radius, double power);

    // The estimate from the points' values (valueOf(point index)); 0 when no point is within
    // the radius.
    template <class ValueOf>
    double Estimate(ValueOf valueOf) const
    {
        if (m_iExactPoint >= 0) return valueOf(m_iExactPoint);
        double estimate = 0.0;
        for (const Term& term : m_terms) estimate += term.weight * valueOf(term.point);
        return estimate;
    }

private:
    struct Term {
        int point;
        double weight;
    };

    int m_iExactPoint = -1;
    std::vector<Term> m_terms;
};

// The plain distance between two places of the map, as every estimate measures it.
double MapDistance(double x, double y, const MapPoint& point);

// The inverse-distance estimate at (x, y) by visiting every point in list order: the reference
// that the weights above reproduce bit for bit.
double EstimateByFullScan(std::span<const MapPoint> points, std::span<const double> values, double x,
                          double y, double radius, double power);
