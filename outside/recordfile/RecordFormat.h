#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Byte layout of a record file, shared by its writer and its reader.
//
//   file    := magic "ORQKVM", version (uint16), record*
//   record  := body length (varint), body, checksum (uint32)
//   body    := record number (uint16), element*
//   element := kind (uint8), payload length (varint), payload
//
// Fixed-width numbers are little-endian; a varint is unsigned LEB128 of at most ten bytes. Every
// length is stored, even for the fixed-size kinds, so a reader can check each one against the
// bytes that remain before it touches them. The checksum is the CRC-32C of the record's length
// and body, masked, so a record whose bytes changed is noticed before any of it is used. Version 1 files
// (written before records carried a checksum) have no checksum field and are still read.
namespace recordformat {

static_assert(std::endian::native == std::endian::little,
              "payloads are copied as they lie in memory; a big-endian host would need swapping");

inline constexpr std::array<unsigned char, 6> kMagic = {'O', 'R', 'Q', 'K', 'V', 'M'};
inline constexpr std::uint16_t kVersion = 2;
inline constexpr std::uint16_t kVersionWithoutChecksum = 1;
inline constexpr std::size_t kChecksumSize = sizeof(std::uint32_t);
inline constexpr std::size_t kHeaderSize = kMagic.size() + sizeof(std::uint16_t);
inline constexpr std::size_t kRecordNumberSize = sizeof(std::uint16_t);
inline constexpr std::size_t kMaxVarintSize = 10;

// A CRC stored right after the bytes it covers would make the CRC of the whole file the same
// for any content (the file's fingerprint is one); the stored value is therefore rotated and
// offset, as other formats that embed CRCs do.
constexpr std::uint32_t MaskChecksum(std::uint32_t crc) { return ((crc >> 15) | (crc << 17)) + 0xA282EAD8u; }

enum class ElementKind : unsigned char { String = 1, Int = 2, Double = 3, Float = 4, Bytes = 5 };

// Payload size of a fixed-size kind; 0 for the kinds whose payload may have any length.
constexpr std::size_t FixedPayloadSize(ElementKind kind)
{
    switch (kind) {
        case ElementKind::Int:
            return sizeof(std::int32_t);
        case ElementKind::Double:
            return sizeof(double);
        case ElementKind::Float:
            return sizeof(float);
        default:
            return 0;
    }
}

constexpr bool IsKnownKind(unsigned char kind)
{
    return kind >= static_cast<unsigned char>(ElementKind::String) &&
           kind <= static_cast<unsigned char>(ElementKind::Bytes);
}

// Writes value as a varint into out; returns how many bytes it took.
inline std::size_t EncodeVarint(std::uint64_t value, std::array<unsigned char, kMaxVarintSize>& out)
{
    std::size_t size = 0;
    while (value >= 0x80) {
        out[size++] = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    out[size++] = static_cast<unsigned char>(value);
    return size;
}

inline void AppendVarint(std::vector<unsigned char>& out, std::uint64_t value)
{
    std::array<unsigned char, kMaxVarintSize> bytes{};
    out.insert(out.end(), bytes.begin(),
               bytes.begin() + static_cast<std::ptrdiff_t>(EncodeVarint(value, bytes)));
}

// Decodes the varint at pos, which must end before end. Advances pos past it. False for a
// truncated varint or one that does not fit 64 bits.
inline bool ReadVarint(const unsigned char*& pos, const unsigned char* end, std::uint64_t& value)
{
    if (pos < end && *pos < 0x80) {  // nearly every length fits one byte
        value = *pos++;
        return true;
    }
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < kMaxVarintSize && pos + i < end; ++i) {
        const std::uint64_t byte = pos[i];
        if (i == kMaxVarintSize - 1 && byte > 1) return false;
        result |= (byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            pos += i + 1;
            value = result;
            return true;
        }
    }
    return false;
}

}  // namespace recordformat
