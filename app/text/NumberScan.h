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
inline constexpr int kLargestExactPowerOfTen = 22;
// Every integer up to 2^53 is a double.
inline constexpr std::uint64_t kLargestExactMantissa = std::uint64_t{1} << 53;
// 19 digits always fit in 64 bits; longer digit strings are left to from_chars.
inline constexpr int kMostSignificantDigits = 19;
// An exponent beyond this says nothing a double can hold; it only guards the sum from overflow.
inline constexpr int kLargestWrittenExponent = 100000;

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Where the decimal number that starts at `at` ends, with its value; nullptr when what starts
// there is no decimal number this scan can read exactly. Log files are millions of short
// numbers ("-12.3456", "1.5E-03"): each is an integer times a power of ten, and when the
// integer is below 2^53 and the power at most 10^22, both are exact doubles, so one correctly
// rounded multiplication or division gives the very value from_chars would (Clinger's fast
// path), in a fraction of its time. Anything else (more digits, larger exponents, words,
// hexadecimal) is left to from_chars, which is then the only judge of what the text means.
inline const char* ScanExactDecimal(const char* at, const char* const end, double& value)
{
    const bool negative = at != end && *at == '-';
    if (negative) ++at;
    std::uint64_t mantissa = 0;
    int exponent = 0;
    int significantDigits = 0;  // leading zeros do not count: they add nothing to the mantissa
    bool anyDigit = false;
    // Each digit after the point scales the mantissa down by ten.
    const auto takeDigits = [&](bool afterPoint) {
        for (; at != end && IsDigit(*at); ++at) {
            anyDigit = true;
            exponent -= afterPoint;
            const unsigned digit = static_cast<unsigned>(*at - '0');
            if (mantissa == 0 && digit == 0) continue;
            if (++significantDigits > kMostSignificantDigits) return false;
            mantissa = mantissa * 10 + digit;
        }
        return true;
    };
    if (!takeDigits(false)) return nullptr;
    if (at != end && *at == '.') {
        ++at;
        if (!takeDigits(true)) return nullptr;
    }
    if (!anyDigit) return nullptr;
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        const bool negativeExponent = at != end && *at == '-';
        if (at != end && (*at == '-' || *at == '+')) ++at;
        if (at == end || !IsDigit(*at)) return nullptr;
        int written = 0;
        for (; at != end && IsDigit(*at); ++at) {
            written = written * 10 + (*at - '0');
            if (written > kLargestWrittenExponent) return nullptr;
        }
        exponent += negativeExponent ? -written : written;
    }
    double magnitude = 0.0;
    if (mantissa != 0) {
        if (mantissa > kLargestExactMantissa) return nullptr;
        if (exponent < -kLargestExactPowerOfTen || exponent > kLargestExactPowerOfTen) return nullptr;
        const auto mantissaValue = static_cast<double>(mantissa);
        magnitude = exponent < 0 ? mantissaValue / kExactPowersOfTen[-exponent]
                                 : mantissaValue * kExactPowersOfTen[exponent];
    }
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
