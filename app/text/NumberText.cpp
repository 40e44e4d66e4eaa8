#include "text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace orqlog {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// 10^15 < 2^53: every integer of 15 digits is a double. Leading zeros count, which only sends
// a few more numbers to from_chars.
constexpr std::ptrdiff_t kExactDigits = 15;

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Log files are millions of short fixed-point numbers ("-12.3456"). Such a number is an integer
// of at most 15 digits divided by a power of ten up to 10^22, both exact as doubles, so one
// correctly rounded division gives the very value from_chars would (Clinger's fast path), in
// about half its time. Anything else (exponents, long digit strings, words) is nothing here
// and goes to from_chars.
// Where the short decimal that starts at `at` ends, with its value; nullptr when what starts
// there is no short decimal.
const char* ScanShortDecimal(const char* at, const char* const end, double& value)
{
    const bool negative = at != end && *at == '-';
    if (negative) ++at;
    const char* const first = at;
    std::uint64_t mantissa = 0;
    while (at != end && IsDigit(*at)) mantissa = mantissa * 10 + static_cast<unsigned>(*at++ - '0');
    const auto integerDigits = at - first;
    std::ptrdiff_t fractionDigits = 0;
    if (at != end && *at == '.') {
        const char* const fraction = ++at;
        while (at != end && IsDigit(*at)) mantissa = mantissa * 10 + static_cast<unsigned>(*at++ - '0');
        fractionDigits = at - fraction;
    }
    const auto digits = integerDigits + fractionDigits;
    if (digits == 0 || digits > kExactDigits) return nullptr;
    const double magnitude = static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return at;
}

// Past a leading "+", which may only come before an unsigned number; nullptr for "+-1", "++1", "+".
const char* SkipPlus(const char* at, const char* const end)
{
    if (at == end || *at != '+') return at;
    ++at;
    return at == end || *at == '+' || *at == '-' ? nullptr : at;
}

bool EndsToken(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

NumberReading ParseNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {0.0, NumberFault::Empty};
    const char* const end = text.data() + text.size();
    const char* const first = SkipPlus(text.data(), end);
    if (!first) return {0.0, NumberFault::NotANumber};
    NumberReading reading;
    if (ScanShortDecimal(first, end, reading.value) == end) return reading;
    const auto [stop, error] = std::from_chars(first, end, reading.value, std::chars_format::general);
    if (error == std::errc::invalid_argument || stop != end) return {0.0, NumberFault::NotANumber};
    if (error == std::errc::result_out_of_range) return {0.0, NumberFault::OutOfRange};
    if (!std::isfinite(reading.value)) return {0.0, NumberFault::NotFinite};
    if (std::fabs(reading.value) >= kNoValueMarker) return {0.0, NumberFault::NoValueMarker};
    return reading;
}

NumberToken ParseLeadingNumber(std::string_view text)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (const char* first = SkipPlus(begin, end)) {
        double value = 0.0;
        const char* const stop = ScanShortDecimal(first, end, value);
        if (stop && (stop == end || EndsToken(*stop))) {
            return {{value, NumberFault::None}, static_cast<std::size_t>(stop - begin)};
        }
    }
    const std::size_t length = static_cast<std::size_t>(std::find_if(begin, end, EndsToken) - begin);
    return {ParseNumber(text.substr(0, length)), length};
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
