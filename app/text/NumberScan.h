#pragma once

#include <cstddef>
#include <cstdint>

// Byte-level pieces of the number rule (text/NumberText.h), inline because a large log's data
// section runs through them for every value.
namespace orqlog::number_text {

// Powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// 10^15 < 2^53: every integer of 15 digits is a double. Leading zeros count, which only sends
// a few more numbers to from_chars.
inline constexpr std::ptrdiff_t kExactDigits = 15;

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Where the short decimal that starts at `at` ends, with its value; nullptr when what starts
// there is no short decimal. Log files are millions of short fixed-point numbers ("-12.3456").
// Such a number is an integer of at most 15 digits divided by a power of ten up to 10^22, both
// exact as doubles, so one correctly rounded division gives the very value from_chars would
// (Clinger's fast path), in less time. Anything else (exponents, long digit strings, words) is
// left to from_chars.
inline const char* ScanShortDecimal(const char* at, const char* const end, double& value)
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
inline const char* SkipPlus(const char* at, const char* const end)
{
    if (at == end || *at != '+') return at;
    ++at;
    return at == end || *at == '+' || *at == '-' ? nullptr : at;
}

inline bool EndsToken(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace orqlog::number_text
