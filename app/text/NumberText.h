#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text/NumberScan.h"

namespace orqlog {

// The well database keeps the largest float as its "no value" marker; a number that large read
// from a file or an argument would come back as unset.
inline constexpr double kNoValueMarker = 3.4028234663852886e38;

// Why a text is not a number the host takes.
enum class NumberFault { None, Empty, NotANumber, OutOfRange, NotFinite, NoValueMarker };

// What ParseNumber made of a text: the value when fault is None.
struct NumberReading {
    double value = 0.0;
    NumberFault fault = NumberFault::None;

    explicit operator bool() const { return fault == NumberFault::None; }
};

// Every number of a table, a LAS file or the command line, under one rule:
//   - blanks (spaces, tabs) around the number are ignored, blanks inside it are not;
//   - one leading "+" is taken, as C's printf("%+f") writes it; "+-1" and "++1" are not numbers;
//   - decimal and exponent forms as C writes them ("1", "-.5", "2.", "1e-3"); no hexadecimal,
//     no thousands separators, no decimal comma;
//   - "nan", "inf" and "infinity" in any case are refused: no depth or reading is infinite;
//   - magnitudes at or beyond the no-value marker are refused, as they would read back unset.
NumberReading ParseNumber(std::string_view text);

// A number at the start of a longer text, and how many bytes its token takes: the token ends
// at the first blank or control byte, and is read as ParseNumber reads it. Readers that walk
// lines of numbers (the LAS data section) take each token in one pass this way.
struct NumberToken {
    NumberReading reading;
    std::size_t length = 0;
};
NumberToken ParseLeadingNumber(std::string_view text);

// The fault as the end of a sentence about the text: "is not a number", "is out of range".
const char* DescribeNumberFault(NumberFault fault);

// Inline: the data section of a large log runs through it tens of millions of times.
inline NumberToken ParseLeadingNumber(std::string_view text)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (const char* first = number_text::SkipPlus(begin, end)) {
        double value = 0.0;
        const char* const stop = number_text::ScanExactDecimal(first, end, value);
        if (stop && (stop == end || number_text::EndsToken(*stop))) {
            return {{value, NumberFault::None}, static_cast<std::size_t>(stop - begin)};
        }
    }
    const std::size_t length =
        static_cast<std::size_t>(std::find_if(begin, end, number_text::EndsToken) - begin);
    return {ParseNumber(text.substr(0, length)), length};
}

}  // namespace orqlog
