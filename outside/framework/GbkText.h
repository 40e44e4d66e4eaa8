#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// GBK (code page 936) is a double-byte encoding whose trail bytes overlap ASCII letters, so any
// rule that looks at single characters has to walk whole characters first.
namespace gbk {

inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Length in bytes of the character that starts at text[pos]: 2 for a lead byte followed by a
// trail byte, else 1 (a lone lead byte at the end counts as one byte so walking always ends).
inline std::size_t CharLength(std::string_view text, std::size_t pos)
{
    if (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[pos + 1]);
        if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) return 2;
    }
    return 1;
}

// The longest prefix of text that holds at most maxBytes bytes and ends at a whole character.
std::string_view CutToWholeChars(std::string_view text, std::size_t maxBytes);

// Converts between GBK bytes and UTF-8. Bytes that cannot be converted become U+FFFD / '?'.
std::string ToUtf8(std::string_view gbkText);
std::string FromUtf8(std::string_view utf8Text);
// Strict conversion for input that must be valid; false when any byte sequence is not.
bool TryFromUtf8(std::string_view utf8Text, std::string& gbkText);
bool TryToUtf8(std::string_view gbkText, std::string& utf8Text);

}  // namespace gbk
