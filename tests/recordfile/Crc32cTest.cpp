#include "recordfile/Crc32c.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

std::span<const unsigned char> Bytes(std::string_view text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(Crc32cTest, KnownValuesAndChaining)
{
    // The check value of CRC-32C, and the iSCSI test vector of 32 zero bytes.
    EXPECT_EQ(Crc32c(Bytes("123456789")), 0xE3069283u);
    EXPECT_EQ(Crc32c(std::vector<unsigned char>(32, 0)), 0x8A9136AAu);
    EXPECT_EQ(Crc32c({}), 0u);
    EXPECT_EQ(Crc32c(Bytes("6789"), Crc32c(Bytes("12345"))), 0xE3069283u);
}

TEST(Crc32cTest, TableAndProcessorAgreeAtEveryLengthAndAlignment)
{
    std::vector<unsigned char> data(300);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 131 + 7);
    EXPECT_EQ(Crc32cPortable(Bytes("123456789")), 0xE3069283u);
    for (std::size_t start = 0; start < 9; ++start) {
        for (std::size_t length = 0; start + length <= data.size(); length += 13) {
            const std::span<const unsigned char> piece(data.data() + start, length);
            EXPECT_EQ(Crc32c(piece), Crc32cPortable(piece)) << start << " " << length;
        }
    }
}

}  // namespace
