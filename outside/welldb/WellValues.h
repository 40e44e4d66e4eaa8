#pragma once

#include <cmath>

// Value conventions shared by every record of the well database.

// A depth, thickness or property that was never given: the largest single-precision value, as the
// interpretation tables have always stored it.
inline constexpr double WELL_NO_VALUE = 3.4028234663852886e38;

// A missing log sample.
inline constexpr double LOG_NO_VALUE = -9999.0;

// Grades of the stratum catalogue (0 the coarsest) and of the layer catalogue.
inline constexpr int WELL_GRADE_COUNT = 5;
inline constexpr int WELL_LAYER_GRADE_COUNT = 2;

// Tables written by older tools leave 0 where nothing was interpreted, so 0 counts as unset too.
inline bool IsWellValueSet(double value)
{
    return value != WELL_NO_VALUE && value != 0.0 && std::isfinite(value);
}

// Bottom of an interval given by top and thickness; WELL_NO_VALUE unless both are known
// (a thickness of 0 is a real, pinched-out interval here, not a missing one).
inline double WellBottomDepth(double top, double thick)
{
    if (!IsWellValueSet(top) || thick == WELL_NO_VALUE || !std::isfinite(thick)) return WELL_NO_VALUE;
    return top + thick;
}

// Length of the part of [top, bottom] that lies inside [from, to]; 0 for unknown ends.
inline double WellOverlapLength(double top, double bottom, double from, double to)
{
    if (!IsWellValueSet(top) || bottom == WELL_NO_VALUE || !std::isfinite(bottom)) return 0.0;
    const double length = std::fmin(bottom, to) - std::fmax(top, from);
    return length > 0.0 ? length : 0.0;
}
