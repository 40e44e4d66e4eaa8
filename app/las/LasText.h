#pragma once

#include <string_view>

namespace orqlog {

// Byte-level helpers of the LAS reader. Blanks, dots, colons and digits all lie below 0x40,
// where no GBK trail byte can fall, so testing single bytes for them is safe in GBK text.

// The DOS end-of-file mark (Ctrl-Z) that old LAS files end with counts as a blank. All of them
// lie below '0', so a digit or sign, the bulk of a data section, is told apart by one compare.
inline bool IsLasBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' &&
           (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a');
}

inline std::string_view TrimLasBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && IsLasBlank(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsLasBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// Case-insensitive equality with an ASCII keyword ("WELL", "yes"). Only a text of pure ASCII
// letters can equal such a keyword, so upper-casing bytes cannot confuse GBK characters here.
inline char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool EqualsLasKeyword(std::string_view text, std::string_view keyword)
{
    if (text.size() != keyword.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ToUpperAscii(text[i]) != ToUpperAscii(keyword[i])) return false;
    }
    return true;
}

}  // namespace orqlog
