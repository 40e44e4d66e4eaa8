/*
 * Writes a colour as a value record holding the key and a four-byte block, lowest byte first.
 * Reads such a block back byte by byte into an existing colour.
 */
#include "strat/ColorRecord.h"

#include <array>
#include <cstdint>

#include "core/SettingsFile.h"

namespace {
constexpr std::uint64_t kColorBytes = 4;
}

void WriteColorValue(CKVMFile& file, const char* key, COLORREF colour)
{
    std::array<unsigned char, kColorBytes> bytes{};
    // For example, 0x00FF8040 is stored as the bytes 40 80 FF 00.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(colour >> (8 * i));
    file.SetRecordNumber(settings::kValueRecord);
    file.AddRecordElement(key);
    file.AddRecordElement(bytes.data(), bytes.size());
    file.WriteNextRecord();
}

void ReadColorValue(const CKVMFile& file, COLORREF& colour)
{
    unsigned char* data = nullptr;
    std::uint64_t length = 0;
    if (!file.GetRecordElement(1, data, length) || data == nullptr) return;
    const std::uint64_t taken = length < kColorBytes ? length : kColorBytes;
    for (std::uint64_t i = 0; i < taken; ++i) {
        const unsigned shift = static_cast<unsigned>(8 * i);
        // Each byte clears its own 8-bit lane and then ORs the stored byte in, so a 2-byte block
        // changes only bits 0 to 15.
        colour = (colour & ~(COLORREF{0xFF} << shift)) | (COLORREF{data[i]} << shift);
    }
}
