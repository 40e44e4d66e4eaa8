#include "recordfile/Crc32c.h"

#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t kReflectedPolynomial = 0x82F63B78u;

// Eight tables, so the loop consumes eight bytes per step (slicing-by-8): a record file is
// checksummed as it is written and read, and must cost little next to the copy itself.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables()
{
    Tables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) ? kReflectedPolynomial : 0u);
        tables[0][byte] = crc;
    }
    for (std::size_t slice = 1; slice < tables.size(); ++slice) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const std::uint32_t prior = tables[slice - 1][byte];
            tables[slice][byte] = (prior >> 8) ^ tables[0][prior & 0xFFu];
        }
    }
    return tables;
}

constexpr Tables kTables = MakeTables();

std::uint32_t SoftwareCrc(const unsigned char* data, std::size_t size, std::uint32_t crc)
{
    while (size >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data, sizeof word);
        word ^= crc;
        crc = kTables[7][word & 0xFF] ^ kTables[6][(word >> 8) & 0xFF] ^ kTables[5][(word >> 16) & 0xFF] ^
              kTables[4][(word >> 24) & 0xFF] ^ kTables[3][(word >> 32) & 0xFF] ^
              kTables[2][(word >> 40) & 0xFF] ^ kTables[1][(word >> 48) & 0xFF] ^ kTables[0][word >> 56];
        data += 8;
        size -= 8;
    }
    while (size-- > 0) crc = (crc >> 8) ^ kTables[0][(crc ^ *data++) & 0xFF];
    return crc;
}

#if defined(__x86_64__)
// The processor's own CRC-32C instruction, where it has one, is several times faster still.
__attribute__((target("sse4.2"))) std::uint32_t HardwareCrc(const unsigned char* data, std::size_t size,
                                                            std::uint32_t crc)
{
    std::uint64_t wide = crc;
    while (size >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data, sizeof word);
        wide = __builtin_ia32_crc32di(wide, word);
        data += 8;
        size -= 8;
    }
    auto narrow = static_cast<std::uint32_t>(wide);
    // Records are short, so their last few bytes are a good part of the work: take them four
    // and two at a time rather than one by one.
    if (size >= 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, data, sizeof word);
        narrow = __builtin_ia32_crc32si(narrow, word);
        data += 4;
        size -= 4;
    }
    if (size >= 2) {
        std::uint16_t half = 0;
        std::memcpy(&half, data, sizeof half);
        narrow = __builtin_ia32_crc32hi(narrow, half);
        data += 2;
        size -= 2;
    }
    if (size > 0) narrow = __builtin_ia32_crc32qi(narrow, *data);
    return narrow;
}

const bool kHasHardwareCrc = __builtin_cpu_supports("sse4.2");
#endif

}  // namespace

std::uint32_t Crc32c(std::span<const unsigned char> bytes, std::uint32_t previous)
{
    const std::uint32_t start = ~previous;
#if defined(__x86_64__)
    if (kHasHardwareCrc) return ~HardwareCrc(bytes.data(), bytes.size(), start);
#endif
    return ~SoftwareCrc(bytes.data(), bytes.size(), start);
}

std::uint32_t Crc32cPortable(std::span<const unsigned char> bytes, std::uint32_t previous)
{
    return ~SoftwareCrc(bytes.data(), bytes.size(), ~previous);
}
