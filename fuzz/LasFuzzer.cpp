// Feeds arbitrary bytes to the host's LAS reader in both encodings: it must answer with a file
// or a diagnostic naming a line inside the input, in valid UTF-8, and never crash or read out of
// bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "las/LasReader.h"
#include "text/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                        std::count(text.begin(), text.end(), '\r') + 1);
    for (const orqlog::TextEncoding encoding : {orqlog::TextEncoding::Utf8, orqlog::TextEncoding::Gbk}) {
        const orqlog::LasReadResult result = orqlog::ParseLasText(text, "input.las", encoding);
        if (!result.IsOk()) {
            const orqlog::Diagnostic& error = result.Error();
            if (error.line < 0 || error.line > lines) std::abort();
            const std::string described = error.Describe();
            if (orqlog::ValidUtf8(described) != described) std::abort();
            continue;
        }
        for (const orqlog::LasCurve& curve : result.File().curves) {
            if (curve.values.size() != result.File().depths.size()) std::abort();
        }
    }
    return 0;
}
