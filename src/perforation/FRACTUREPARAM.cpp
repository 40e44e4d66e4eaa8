/*
 * Converts one layer's fracture values between the struct and its 16-byte record. The name takes
 * bytes 0 to 7, the sand float bytes 8 to 11 and the slot float bytes 12 to 15. Each float is
 * written and read byte by byte, low byte first, so the layout does not depend on the host's byte
 * order. SetLayerName and IsLayer both go through KeptName, so a name matches exactly when it
 * would be stored the same.
 */
#include "perforation/FRACTUREPARAM.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

#include "framework/GbkText.h"

namespace {

constexpr float kNoValue = std::numeric_limits<float>::max();
constexpr std::size_t kSandOffset = FRACTUREPARAM::kNameBytes;
constexpr std::size_t kSlotOffset = kSandOffset + sizeof(float);

// A null name counts as empty, and the 7-byte limit leaves room for the NUL the field keeps.
std::string_view KeptName(const char* layerName)
{
    return gbk::CutToWholeChars(layerName != nullptr ? std::string_view(layerName) : std::string_view(),
                                FRACTUREPARAM::kNameBytes - 1);
}

void PutFloat(std::uint8_t* out, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < sizeof(bits); ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float TakeFloat(const std::uint8_t* in)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof(bits); ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

}  // namespace

FRACTUREPARAM::FRACTUREPARAM() : m_fSand(kNoValue), m_fSlot(kNoValue) {}

void FRACTUREPARAM::SetLayerName(const char* layerName)
{
    const std::string_view kept = KeptName(layerName);
    // Clearing the whole field first matters because the copy writes no NUL: setting "AB" after
    // "ABCDEF" would otherwise leave "ABCDEF" in the field.
    m_strLayerName.fill('\0');
    std::copy(kept.begin(), kept.end(), m_strLayerName.begin());
}

CString FRACTUREPARAM::GetLayerName() const
{
    const auto end = std::find(m_strLayerName.begin(), m_strLayerName.end(), '\0');
    return CString(
        std::string_view(m_strLayerName.data(), static_cast<std::size_t>(end - m_strLayerName.begin())));
}

bool FRACTUREPARAM::IsLayer(const char* layerName) const
{
    return GetLayerName().str() == KeptName(layerName);
}

std::array<std::uint8_t, FRACTUREPARAM::kRecordBytes> FRACTUREPARAM::ToBytes() const
{
    std::array<std::uint8_t, kRecordBytes> bytes{};
    std::transform(m_strLayerName.begin(), m_strLayerName.end(), bytes.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    PutFloat(bytes.data() + kSandOffset, m_fSand);
    PutFloat(bytes.data() + kSlotOffset, m_fSlot);
    return bytes;
}

void FRACTUREPARAM::OverlayBytes(const std::uint8_t* data, std::size_t length)
{
    // Starting from the current bytes lets a short block change only its prefix. For example, a
    // 10-byte block replaces the name and the first two bytes of the sand float, and keeps the
    // sand's other two bytes and the whole slot float; a block longer than 16 bytes is cut to 16.
    std::array<std::uint8_t, kRecordBytes> bytes = ToBytes();
    std::copy_n(data, std::min(length, kRecordBytes), bytes.begin());
    std::transform(bytes.begin(), bytes.begin() + kNameBytes, m_strLayerName.begin(),
                   [](std::uint8_t b) { return static_cast<char>(b); });
    m_fSand = TakeFloat(bytes.data() + kSandOffset);
    m_fSlot = TakeFloat(bytes.data() + kSlotOffset);
}
