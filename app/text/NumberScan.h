#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Byte-level pieces of the number rule (text/NumberText.h), inline because a large log's data
// section runs through them for every value.
namespace orqlog::number_text {

// Powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kLargestExactPowerOfTen = 22;
inline constexpr std::uint64_t kSmallPowersOfTen[] = {1,      10,      100,      1000,     10000,
                                                      100000, 1000000, 10000000, 100000000};
// Every integer up to 2^53 is a double.
inline constexpr std::uint64_t kLargestExactMantissa = std::uint64_t{1} << 53;
// 19 digits always fit in 64 bits; longer digit strings are left to from_chars.
inline constexpr int kMostSignificantDigits = 19;
// An exponent beyond this says nothing a double can hold; it only guards the sum from overflow.
inline constexpr int kLargestWrittenExponent = 100000;

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The number that up to 8 digits in a row make, read 8 bytes at a time: a data section is mostly
// runs of 3 to 6 digits, which a byte loop takes one dependent multiplication per digit for.
// Moves `at` past the digits and appends them to the mantissa; a mantissa of more digits than
// 64 bits hold wraps, which the caller's digit count refuses.
inline void AppendDigits(const char*& at, const char* const end, std::uint64_t& mantissa)
{
    static_assert(std::endian::native == std::endian::little, "the first byte of a chunk must be its lowest");
    while (end - at >= 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, at, sizeof chunk);
        // Per byte: its digit value, and the top bit set where the byte is no digit. A borrow or
        // carry only spills into bytes after the first that is no digit, which are not used.
        const std::uint64_t values = chunk - 0x3030303030303030u;
        const std::uint64_t notDigits = (values | (values + 0x7676767676767676u)) & 0x8080808080808080u;
        const int count = notDigits == 0 ? 8 : std::countr_zero(notDigits) / 8;
        if (count == 0) return;
        // The digits as the last bytes of 8, zeros before them, then three multiplications fold
        // pairs, quads and the whole (little-endian: the first byte is the leading digit).
        std::uint64_t folded = values << (8 * (8 - count));
        folded = (folded * 10 + (folded >> 8)) & 0x00FF00FF00FF00FFu;
        folded = (folded * 100 + (folded >> 16)) & 0x0000FFFF0000FFFFu;
        folded = (folded * 10000 + (folded >> 32)) & 0xFFFFFFFFu;
        mantissa = mantissa * kSmallPowersOfTen[count] + folded;
        at += count;
        if (count < 8) return;
    }
    for (; at != end && IsDigit(*at); ++at) mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
}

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
    // Leading zeros add nothing to the mantissa, so they do not count against its digits; more
    // digits than fit in 64 bits only wrap the mantissa, which the count then refuses.
    const char* const digits = at;
    while (at != end && *at == '0') ++at;
    const char* significant = at;
    std::uint64_t mantissa = 0;
    AppendDigits(at, end, mantissa);
    std::ptrdiff_t significantDigits = at - significant;
    std::ptrdiff_t anyDigits = at - digits;
    int exponent = 0;
    if (at != end && *at == '.') {
        const char* const fraction = ++at;
        if (mantissa == 0) {
            while (at != end && *at == '0') ++at;
        }
        significant = at;
        AppendDigits(at, end, mantissa);
        significantDigits += at - significant;
        anyDigits += at - fraction;
        exponent = -static_cast<int>(std::min<std::ptrdiff_t>(at - fraction, kLargestWrittenExponent));
    }
    if (anyDigits == 0 || significantDigits > kMostSignificantDigits) return nullptr;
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
