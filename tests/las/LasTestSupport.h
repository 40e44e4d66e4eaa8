#pragma once

#include <string>
#include <utility>
#include <vector>

#include "las/LasFile.h"
#include "las/LasReadResult.h"

namespace orqlog::test {

// The test data folder's LAS files.
inline std::string LasDataFile(const char* name) { return std::string(ORQ_TEST_DATA_DIR) + "/las/" + name; }

// A curve's readings that are not NULL as (depth, value) pairs, which GoogleTest compares and
// prints; the depths are the file's, as the curve holds none of its own.
std::vector<std::pair<double, double>> Pairs(const LasFile& file, const LasCurve& curve);

// The curve with this mnemonic; fails the test when there is none.
const LasCurve& CurveNamed(const LasFile& file, const std::string& mnemonic);

// What a failed read says, for assertion messages.
inline std::string Why(const LasReadResult& result) { return result.IsOk() ? "" : result.Error().Describe(); }

}  // namespace orqlog::test
