#pragma once

#include <span>

namespace orqlog {

// A curve's depth step as the file that brought it gave it: the spacing most of its samples
// keep. A missing sample leaves one double gap, which shifts the mean spacing (0.126 for a
// 0.125 m curve) but not the most common one. Spacings are compared to the micrometre, as
// depths written with a few decimals differ by rounding; of two equally common spacings the
// smaller wins. 0 for fewer than two depths.
double MostCommonSpacing(std::span<const double> depths);

}  // namespace orqlog
