#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "framework/CString.h"
#include "framework/GbkText.h"

// Text field of a database record: a fixed number of bytes including the terminating zero, so
// records stay plain values that can be copied byte for byte. Longer text is cut at the last
// whole GBK character that fits, never in the middle of a double-byte character. Look-ups by
// name cut the name they are given in the same way.
template <std::size_t FieldBytes>
class CFixedText {
    static_assert(FieldBytes >= 2, "a text field needs room for one byte and its terminator");

public:
    static constexpr std::size_t kCapacity = FieldBytes - 1;  // text bytes that fit

    CFixedText() = default;
    CFixedText(const char* text) { Set(text); }  // NOLINT(google-explicit-constructor)

    // What the field keeps of a text.
    static std::string_view Kept(const char* text)
    {
        return gbk::CutToWholeChars(text != nullptr ? std::string_view(text) : std::string_view(), kCapacity);
    }

    void Set(const char* text)
    {
        const std::string_view kept = Kept(text);
        m_text.fill('\0');
        kept.copy(m_text.data(), kept.size());
    }

    const char* c_str() const { return m_text.data(); }
    CString Get() const { return CString(c_str()); }
    bool IsEmpty() const { return m_text[0] == '\0'; }
    // Compares with what the field would keep of the other text, so a name looked up as it was
    // given finds the record that stored it, even when the field had to cut it.
    bool operator==(const char* other) const
    {
        return other != nullptr && std::string_view(c_str()) == Kept(other);
    }

private:
    std::array<char, FieldBytes> m_text{};
};

// Field sizes of the records: names of wells, strata, faults and curves; short codes and texts
// (log code, facies, valid type, inundation grade); the perforation type (a few characters).
using CWellNameText = CFixedText<64>;
using CWellCodeText = CFixedText<32>;
using CWellShootTypeText = CFixedText<16>;
