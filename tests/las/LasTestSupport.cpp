#include "LasTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orqlog::test {

std::vector<std::pair<double, double>> Pairs(const LasFile& file, const LasCurve& curve)
{
    EXPECT_EQ(curve.values.size(), file.depths.size()) << curve.mnemonic;
    std::vector<std::pair<double, double>> pairs;
    for (std::size_t row = 0; row < std::min(curve.values.size(), file.depths.size()); ++row) {
        if (!IsMissingReading(curve.values[row])) pairs.emplace_back(file.depths[row], curve.values[row]);
    }
    return pairs;
}

const LasCurve& CurveNamed(const LasFile& file, const std::string& mnemonic)
{
    for (const LasCurve& curve : file.curves) {
        if (curve.mnemonic == mnemonic) return curve;
    }
    ADD_FAILURE() << "no curve " << mnemonic;
    static const LasCurve none;
    return none;
}

}  // namespace orqlog::test
