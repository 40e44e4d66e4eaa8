#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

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
