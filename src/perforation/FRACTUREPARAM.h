#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/CString.h"

// One layer's fracture values: an 8-byte layer name (NUL-terminated, so at most 7 bytes of
// GBK text), the sand value and the slot value. The largest float means no value. It is kept
// and stored as 16 raw bytes, the floats little-endian, the name field whole.
struct FRACTUREPARAM {
    static constexpr std::size_t kRecordBytes = 16;
    static constexpr std::size_t kNameBytes = 8;

    std::array<char, kNameBytes> m_strLayerName{};
    float m_fSand;
    float m_fSlot;

    FRACTUREPARAM();

    // A longer name is cut at the last whole GBK character that fits in 7 bytes.
    void SetLayerName(const char* layerName);
    // The text up to the field's NUL, and never past the field, even for bytes read from a file
    // that left no NUL in it.
    CString GetLayerName() const;
    // Compares with what SetLayerName would keep of the other name, byte for byte.
    bool IsLayer(const char* layerName) const;

    std::array<std::uint8_t, kRecordBytes> ToBytes() const;
    // Copies the given bytes over the record's first bytes (at most 16); a shorter block leaves
    // the rest of the record as it was.
    void OverlayBytes(const std::uint8_t* data, std::size_t length);
};
