#pragma once

#include "framework/CString.h"

class CWellLogColumn;

// View of one log curve. Aimed at nothing it answers -9999 for every depth and value, -1 for
// AddValue, 1 for IsSameInterval and an empty name, and writes nothing. Aimed, an index outside
// the curve raises CInvalidArgException.
class CORQLogWellLogColumn {
public:
    CORQLogWellLogColumn() = default;
    virtual ~CORQLogWellLogColumn() = default;
    CORQLogWellLogColumn(const CORQLogWellLogColumn&) = default;
    CORQLogWellLogColumn& operator=(const CORQLogWellLogColumn&) = default;

    void SetWellLogColumn(CWellLogColumn* wellLogColumn) { m_pWellLogColumn = wellLogColumn; }
    bool IsAimed() const { return m_pWellLogColumn != nullptr; }

    // Index of the new sample.
    int AddValue(double depth, double value);
    double GetDepth(int index) const;
    double GetValue(int index) const;
    void SetValue(short index, double value);
    // Value at a depth, interpolated between the samples around it.
    double DepthGetValue(double depth) const;

    double GetStartDepth() const;
    double GetStopDepth() const;
    double GetInterval() const;
    int IsSameInterval() const;
    CString GetName() const;

    // Statistics of the samples inside the interval.
    double GetAverageValue(double top, double bottom) const;
    double GetMaxValue(double top, double bottom) const;
    double GetMinValue(double top, double bottom) const;

    // A representative reading of the curve over the interval: the mean of the curve's values at
    // the crests of its smoothed shape, sampled every 0.125 m from top to bottom. Without a crest
    // it is the largest sampled value; intervals under 0.5 m are too short to smooth and are
    // searched for crests as sampled. -9999 when unaimed, when top lies below bottom, or when no
    // sample of the curve lies in the interval.
    double GetMaxAverageValue(double top, double bottom) const;

private:
    // Value of the curve at depth x by linear interpolation, searching forward from pos (which
    // then names the sample below x); the ends of the curve extend flat.
    static void CurveSample(int& pos, const double* depths, const double* values, int count, double x,
                            double& out);
    // Five-point quadratic least-squares smoothing of v into y; n must be at least 5.
    static void Smoth(int n, const double* v, double* y);

    CWellLogColumn* m_pWellLogColumn = nullptr;
};
