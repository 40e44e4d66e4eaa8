#include "LasTestSupport.h"

#include <gtest/gtest.h>

namespace orqlog::test {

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
