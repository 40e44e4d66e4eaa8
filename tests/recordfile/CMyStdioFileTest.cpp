#include "recordfile/CMyStdioFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFileTestSupport.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"

namespace {

class CMyStdioFileTest : public ::testing::Test {
protected:
    std::vector<std::string> ReadLines()
    {
        CMyStdioFile file;
        EXPECT_NE(file.Open(m_path.c_str(), CMyStdioFile::modeRead), 0);
        std::vector<std::string> lines;
        CString line;
        while (file.ReadString(line)) lines.push_back(line.str());
        return lines;
    }

    ScratchProject m_folder{false};
    std::filesystem::path m_path = m_folder.Root() / "Symbols.txt";
};

TEST_F(CMyStdioFileTest, ReadsLinesWithoutTheirEnds)
{
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\n\r\n\n", {"", "", ""}},
        {"a\rb\n\r", {"a\rb", "\r"}},
        {"\xD3\xCD\xD7\xE9\t1\r\n\xC9\xB0\xD1\xD2", {"\xD3\xCD\xD7\xE9\t1", "\xC9\xB0\xD1\xD2"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        recordtest::WriteBytes(m_path, c.content);
        EXPECT_EQ(ReadLines(), c.lines) << testing::PrintToString(c.content);
    }
}

TEST_F(CMyStdioFileTest, ReadsALineOfAnyLength)
{
    const std::string longLine(3 << 20, 'x');
    recordtest::WriteBytes(m_path, longLine + "\r\nend");
    EXPECT_EQ(ReadLines(), (std::vector<std::string>{longLine, "end"}));
}

TEST_F(CMyStdioFileTest, EndOfFileLeavesTheLineAlone)
{
    recordtest::WriteBytes(m_path, "only\n");
    CMyStdioFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CMyStdioFile::modeRead | CMyStdioFile::typeText), 0);
    CString line;
    ASSERT_NE(file.ReadString(line), 0);
    EXPECT_EQ(file.ReadString(line), 0);
    EXPECT_EQ(line, CString("only"));
}

TEST_F(CMyStdioFileTest, CreateWritesTextAsItIsAndReplacesOldContent)
{
    recordtest::WriteBytes(m_path, "old content that is longer\n");
    {
        CMyStdioFile file;
        ASSERT_NE(file.Open(m_path.c_str(), CMyStdioFile::modeCreate | CMyStdioFile::modeWrite), 0);
        file.WriteString("油组\t1\n");
        file.WriteString("no end");
        file.WriteString("");
        file.WriteString(nullptr);
    }  // the destructor closes and flushes
    EXPECT_EQ(recordtest::ReadBytes(m_path), std::string("油组\t1\nno end"));
    EXPECT_EQ(ReadLines(), (std::vector<std::string>{"油组\t1", "no end"}));
}

TEST_F(CMyStdioFileTest, RefusedOpensAreHarmless)
{
    const std::filesystem::path inMissingFolder = m_folder.Root() / "Log" / "Symbols.txt";
    CMyStdioFile file;
    EXPECT_EQ(file.Open((m_folder.Root() / "Missing.txt").c_str(), CMyStdioFile::modeRead), 0);
    EXPECT_EQ(file.Open(inMissingFolder.c_str(), CMyStdioFile::modeCreate | CMyStdioFile::modeWrite), 0);
    EXPECT_EQ(file.Open(m_path.c_str(), CMyStdioFile::modeWrite), 0)
        << "writing without create is not offered";
    EXPECT_EQ(file.Open(nullptr, CMyStdioFile::modeRead), 0);

    CString line("unchanged");
    EXPECT_EQ(file.ReadString(line), 0);
    EXPECT_EQ(line, CString("unchanged"));
    file.WriteString("lost");
    file.Close();
    file.Close();
    EXPECT_TRUE(recordtest::FolderEntries(m_folder.Root()).empty());
}

}  // namespace
