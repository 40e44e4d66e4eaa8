#pragma once

#include <cstdint>
#include <span>

// CRC-32C (Castagnoli), the checksum of record frames, commit journals and file fingerprints.
// Chained calls give the checksum of the concatenation: Crc32c(b, Crc32c(a)) == Crc32c(a + b).
std::uint32_t Crc32c(std::span<const unsigned char> bytes, std::uint32_t previous = 0);
// The table-driven computation alone, as used on processors without a CRC-32C instruction.
std::uint32_t Crc32cPortable(std::span<const unsigned char> bytes, std::uint32_t previous = 0);
