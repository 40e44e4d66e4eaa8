#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "framework/CString.h"
#include "framework/GbkText.h"

// Text field of a database record: a fixed number of bytes including the terminating zero, so
// records stay plain values that can be copied byte for byte. Longer text is cut at the last
// whole GBK character that fits, never in the middle of a double-byte character.
template <std::size_t FieldBytes>
class CFixedText {
    static_assert(FieldBytes >= 2, "a text field needs room for one byte and its terminator");

public:
    static constexpr std::size_t kCapacity = FieldBytes - 1;  // text bytes that fit

    CFixedText() = default;
    CFixedText(const char* text) { Set(text); }  // NOLINT(google-explicit-constructor)

    void Set(const char* text)
    {
        const std::string_view kept =
            gbk::CutToWholeChars(text != nullptr ? std::string_view(text) : std::string_view(), kCapacity);
        m_text.fill('\0');
        kept.copy(m_text.data(), kept.size());
    }

    const char* c_str() const { return m_text.data(); }
    CString Get() const { return CString(c_str()); }
    bool IsEmpty() const { return m_text[0] == '\0'; }
    bool operator==(const char* other) const
    {
        return other != nullptr && std::string_view(c_str()) == std::string_view(other);
    }

private:
    std::array<char, FieldBytes> m_text{};
};

// Field sizes of the records: names of wells, strata, faults and curves; short codes and texts
// (log code, facies, valid type, inundation grade); the perforation type (a few characters).
using CWellNameText = CFixedText<64>;
using CWellCodeText = CFixedText<32>;
using CWellShootTypeText = CFixedText<16>;
