#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace orqlog {
namespace {

// The one rule for numbers, case by case.
TEST(NumberTextTest, ReadsNumbersByOneRule)
{
    struct Case {
        const char* text;
        NumberFault fault;
        double value;  // when there is no fault
    };
    const Case cases[] = {
        {"1", NumberFault::None, 1},
        {"-999.25", NumberFault::None, -999.25},
        {"-.5", NumberFault::None, -0.5},
        {"2.", NumberFault::None, 2},
        {"1e3", NumberFault::None, 1000},
        {"1.5E-2", NumberFault::None, 0.015},
        {"+1.5", NumberFault::None, 1.5},
        {"+.5", NumberFault::None, 0.5},
        {" \t7 ", NumberFault::None, 7},
        {"3.4e38", NumberFault::None, 3.4e38},
        {"", NumberFault::Empty, 0},
        {"  ", NumberFault::Empty, 0},
        {"+", NumberFault::NotANumber, 0},
        {"+-1", NumberFault::NotANumber, 0},
        {"++1", NumberFault::NotANumber, 0},
        {"-", NumberFault::NotANumber, 0},
        {"1 2", NumberFault::NotANumber, 0},
        {"1,5", NumberFault::NotANumber, 0},
        {"1.2.3", NumberFault::NotANumber, 0},
        {"0x10", NumberFault::NotANumber, 0},
        {"1e", NumberFault::NotANumber, 0},
        {"abc", NumberFault::NotANumber, 0},
        {"-1.#IND", NumberFault::NotANumber, 0},
        {"nan", NumberFault::NotFinite, 0},
        {"NaN", NumberFault::NotFinite, 0},
        {"inf", NumberFault::NotFinite, 0},
        {"-Infinity", NumberFault::NotFinite, 0},
        {"+inf", NumberFault::NotFinite, 0},
        {"1e999", NumberFault::OutOfRange, 0},
        {"3.4028234663852886e38", NumberFault::NoValueMarker, 0},
        {"-3.5e38", NumberFault::NoValueMarker, 0},
        {"1e300", NumberFault::NoValueMarker, 0},
    };
    for (const Case& c : cases) {
        const NumberReading reading = ParseNumber(c.text);
        EXPECT_EQ(reading.fault, c.fault) << '"' << c.text << '"';
        if (c.fault == NumberFault::None) {
            EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
        }
    }
}

// Short fixed-point numbers take a quicker road than from_chars; it must end at the very same
// double, also for values that are not exact in binary and for long digit strings.
TEST(NumberTextTest, ShortDecimalsReadExactlyAsFromChars)
{
    const char* const formats[] = {"%.0f", "%.1f", "%.3f", "%.4f", "%.7f", "%.12f", "%.17g"};
    for (const char* format : formats) {
        for (int i = -5000; i <= 5000; i += 7) {
            const double original = i * 0.3183098861837907 + i * 17.125;
            char text[64];
            std::snprintf(text, sizeof text, format, original);
            const std::string_view written(text);
            double expected = 0;
            std::from_chars(written.data(), written.data() + written.size(), expected);
            const NumberReading reading = ParseNumber(written);
            ASSERT_TRUE(reading) << text;
            EXPECT_EQ(reading.value, expected) << text;
        }
    }
    EXPECT_TRUE(std::signbit(ParseNumber("-0").value));
    EXPECT_EQ(ParseNumber("0.000000000000000000000000001").value, 1e-27);
    EXPECT_EQ(ParseNumber("12345678901234567890").value, 12345678901234567890.0);
}

// What from_chars makes of a text, as the one rule would take it: nothing when it refuses the
// text or the value is one the rule refuses.
std::optional<double> FromChars(std::string_view text)
{
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || std::fabs(value) >= kNoValueMarker) return std::nullopt;
    return value;
}

// Decimal texts of every shape a writer might give: signs, leading zeros, long and short digit
// strings on either side of the point, exponents in and out of the range of exact powers of
// ten, and mantissas on both sides of 2^53 and of 19 digits.
std::vector<std::string> GeneratedDecimals()
{
    std::mt19937_64 random(20261212);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + below(10));
        return text;
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 300000; ++i) {
        std::string text = below(2) ? "-" : "";
        text += std::string(static_cast<std::size_t>(below(4) == 0 ? below(4) : 0), '0');
        text += digits(below(21));
        if (below(3) != 0) text += '.' + digits(below(21));
        if (below(3) == 0) {
            text += below(2) ? "e" : "E";
            const int sign = below(3);
            text += sign == 0 ? "" : sign == 1 ? "-" : "+";
            text += std::to_string(below(5) == 0 ? below(400) : below(30));
        }
        texts.push_back(text);
    }
    const char* const mantissas[] = {
        "9007199254740991",     "9007199254740992",    "9007199254740993",     "9999999999999999",
        "18446744073709551615", "9999999999999999999", "10000000000000000000", "1"};
    for (const char* mantissa : mantissas) {
        for (int exponent = -25; exponent <= 25; ++exponent) {
            texts.push_back(std::string(mantissa) + "e" + std::to_string(exponent));
            texts.push_back('-' + std::string(mantissa) + "e" + std::to_string(exponent));
            texts.push_back(std::string("0.").append(mantissa) + "E" + std::to_string(exponent));
        }
    }
    return texts;
}

// The quick road for common decimals must end at the very bits from_chars gives, and refuse
// exactly what from_chars and the rule refuse; a token in a line must read as the text alone.
TEST(NumberTextTest, GeneratedDecimalsReadBitForBitAsFromChars)
{
    for (const std::string& text : GeneratedDecimals()) {
        const std::optional<double> expected = FromChars(text);
        const NumberReading reading = ParseNumber(text);
        ASSERT_EQ(static_cast<bool>(reading), expected.has_value()) << text;
        const NumberToken token = ParseLeadingNumber(text + " 1");
        ASSERT_EQ(token.length, text.size()) << text;
        ASSERT_EQ(token.reading.fault, reading.fault) << text;
        if (!expected) continue;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(reading.value), std::bit_cast<std::uint64_t>(*expected))
            << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(token.reading.value), std::bit_cast<std::uint64_t>(*expected))
            << text;
        if (text.front() != '-') {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ParseNumber("+" + text).value),
                      std::bit_cast<std::uint64_t>(*expected))
                << text;
        }
    }
}

// A reader that walks a line of numbers takes each token up to the next blank or control byte.
TEST(NumberTextTest, LeadingNumberEndsAtTheFirstBlank)
{
    struct Case {
        const char* text;
        NumberFault fault;
        double value;
        std::size_t length;
    };
    const Case cases[] = {
        {"12.5 rest", NumberFault::None, 12.5, 4}, {"+3\t4", NumberFault::None, 3, 2},
        {"1e2 x", NumberFault::None, 100, 3},      {"abc def", NumberFault::NotANumber, 0, 3},
        {"nan 1", NumberFault::NotFinite, 0, 3},   {"7\x01 2", NumberFault::None, 7, 1},
        {"-5", NumberFault::None, -5, 2},
    };
    for (const Case& c : cases) {
        const NumberToken token = ParseLeadingNumber(c.text);
        EXPECT_EQ(token.reading.fault, c.fault) << c.text;
        EXPECT_EQ(token.length, c.length) << c.text;
        if (c.fault == NumberFault::None) {
            EXPECT_EQ(token.reading.value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace orqlog
