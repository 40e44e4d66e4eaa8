#include "text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace orqlog {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

NumberReading ParseNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {0.0, NumberFault::Empty};
    const char* const end = text.data() + text.size();
    const char* const first = number_text::SkipPlus(text.data(), end);
    if (!first) return {0.0, NumberFault::NotANumber};
    NumberReading reading;
    if (number_text::ScanExactDecimal(first, end, reading.value) == end) return reading;
    const auto [stop, error] = std::from_chars(first, end, reading.value, std::chars_format::general);
    if (error == std::errc::invalid_argument || stop != end) return {0.0, NumberFault::NotANumber};
    if (error == std::errc::result_out_of_range) return {0.0, NumberFault::OutOfRange};
    if (!std::isfinite(reading.value)) return {0.0, NumberFault::NotFinite};
    if (std::fabs(reading.value) >= kNoValueMarker) return {0.0, NumberFault::NoValueMarker};
    return reading;
}

const char* DescribeNumberFault(NumberFault fault)
{
    switch (fault) {
        case NumberFault::None:
            return "is a number";
        case NumberFault::Empty:
            return "is empty, not a number";
        case NumberFault::NotANumber:
            return "is not a number";
        case NumberFault::OutOfRange:
            return "is out of the range of numbers";
        case NumberFault::NotFinite:
            return "is not a finite number";
        case NumberFault::NoValueMarker:
            return "is at or beyond the no-value marker 3.4028234663852886e+38 and would read as unset";
    }
    return "is not a number";
}

}  // namespace orqlog
