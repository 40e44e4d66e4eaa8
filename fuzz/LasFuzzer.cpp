// Feeds arbitrary bytes to the host's LAS reader: it must answer with a file or an error naming a
// line inside the input, never crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "las/LasReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orqlog::LasReadResult result = orqlog::ParseLasText(text, "input.las");
    if (!result.IsOk() && result.Error().line < 0) std::abort();
    if (result.IsOk()) {
        for (const orqlog::LasCurve& curve : result.File().curves) {
            if (curve.samples.size() > result.File().depths.size()) std::abort();
        }
    }
    return 0;
}
