#include "strat/ColorRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/SettingsFile.h"
#include "support/ScratchProject.h"

namespace {

class ColorRecordTest : public ::testing::Test {
protected:
    // Writes one value record "c" whose element 1 is the given block and makes it current.
    void ReadBlock(const std::vector<unsigned char>& block)
    {
        {
            CKVMFile file;
            ASSERT_TRUE(file.Open(m_path.c_str(), CKVMFile::modeWrite));
            file.SetRecordNumber(settings::kValueRecord);
            file.AddRecordElement("c");
            if (!block.empty()) file.AddRecordElement(block.data(), block.size());
            file.WriteNextRecord();
            ASSERT_TRUE(file.Close());
        }
        ASSERT_TRUE(m_file.Open(m_path.c_str(), CKVMFile::modeRead));
        ASSERT_TRUE(m_file.ReadNextRecord());
    }

    ScratchProject m_project;
    std::filesystem::path m_path = m_project.SettingsFile("colour.cfg");
    CKVMFile m_file;
};

TEST_F(ColorRecordTest, StoresFourBytesLowFirst)
{
    {
        CKVMFile file;
        ASSERT_TRUE(file.Open(m_path.c_str(), CKVMFile::modeWrite));
        WriteColorValue(file, "m_Color", 0x78563412U);
        ASSERT_TRUE(file.Close());
    }
    ASSERT_TRUE(m_file.Open(m_path.c_str(), CKVMFile::modeRead));
    ASSERT_TRUE(m_file.ReadNextRecord());
    unsigned char* data = nullptr;
    std::uint64_t length = 0;
    ASSERT_TRUE(m_file.GetRecordElement(1, data, length));
    EXPECT_EQ(std::vector<unsigned char>(data, data + length),
              (std::vector<unsigned char>{0x12, 0x34, 0x56, 0x78}));
}

TEST_F(ColorRecordTest, ShortBlocksReplaceOnlyTheLowBytesAndLongOnesGiveTheirFirstFour)
{
    struct Case {
        std::vector<unsigned char> block;
        COLORREF expected;
    };
    const Case cases[] = {
        {{}, 0xAABBCCDDU},
        {{0x01, 0x02}, 0xAABB0201U},
        {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x04030201U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block.size());
        ReadBlock(c.block);
        COLORREF colour = 0xAABBCCDDU;
        ReadColorValue(m_file, colour);
        EXPECT_EQ(colour, c.expected);
        m_file.Close();
    }
}

}  // namespace
