#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orqlog {

// A curve keeps a NaN where the file gives its NULL value: the number rule refuses "nan", so no
// reading the file really holds can be mistaken for one that is missing.
inline constexpr double kMissingReading = std::numeric_limits<double>::quiet_NaN();
inline bool IsMissingReading(double value) { return std::isnan(value); }

// A curve's values, one per row: the bulk of a loaded file.
using LasValues = std::vector<double>;

// A log curve of a LAS file: one value per row of the file's depths, so a depth is held once
// however many curves share it.
struct LasCurve {
    std::string mnemonic;  // unique within the file, the index curve's included
    std::string unit;
    std::string description;
    int line = 0;      // the line of the ~C section that lists the curve
    LasValues values;  // at LasFile::depths[i]; kMissingReading where NULL
};

// What the host takes from a LAS file: the well it belongs to and its curves. Text fields keep
// the file's bytes (usually ASCII or GBK); converting them for display is the caller's business.
struct LasFile {
    std::string version;  // the VERS item as written: "1.2", "2.0", "2.00"
    bool wrapped = false;
    // The well's name: the WELL item's value; in a LAS 1.x file whose value field holds only the
    // label ("WELL. WELL: NAME"), the description. Empty when the file names no well.
    std::string wellName;
    double nullValue = -999.25;  // the NULL item, or this common value when the file has none
    std::string depthMnemonic;   // the first curve of the ~C section, the index of every row
    std::string depthUnit;       // its unit, or the STRT item's unit when the curve has none
    // The index of every data row, in file order: at least one row, and the depths strictly
    // increase or strictly decrease (a negative STEP) from the first row to the last.
    std::vector<double> depths;
    std::vector<LasCurve> curves;  // the other curves, in ~C order

    bool DepthsDecrease() const { return depths.size() > 1 && depths[1] < depths[0]; }
};

}  // namespace orqlog
