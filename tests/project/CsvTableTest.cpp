/*
 * Tests CsvTable::Read on files written byte for byte into a scratch project. It covers how
 * quotes, surrounding blanks, blank lines, a UTF-8 byte order mark and CR LF or missing line ends
 * are split into rows that keep their file line numbers. It checks that FindColumn folds case only
 * on whole GBK characters. It also checks which texts Number takes as finite decimals and which it
 * refuses with a Refusal.
 */
#include "project/CsvTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "diagnostics/Refusal.h"
#include "support/ScratchProject.h"

namespace {

using orqlog::CsvTable;
using orqlog::TextEncoding;

class CsvTableTest : public ::testing::Test {
protected:
    CsvTableTest() : project(false) {}

    // Writes the bytes in binary mode, so line ends reach the reader exactly as given.
    CsvTable Read(const std::string& bytes, TextEncoding encoding = TextEncoding::Utf8) const
    {
        const std::filesystem::path path = project.Root() / "table.csv";
        std::ofstream(path, std::ios::binary) << bytes;
        return CsvTable::Read(path, encoding);
    }

    ScratchProject project;
};

TEST_F(CsvTableTest, QuotesBlanksAndLineEndsAreTakenApart)
{
    const CsvTable table = Read(
        "\xEF\xBB\xBF"
        "name , Note\r\n"
        "\r\n"
        " \"a, \"\"b\"\"\" , plain text \r\n"
        "\"\",  \" kept \"  \n"
        "  \t\n"
        "last,\"no line end\"");
    EXPECT_EQ(table.HeaderLine(), 1);
    // The header name "Note " is trimmed and matched without regard to case.
    EXPECT_EQ(table.FindColumn("NOTE"), 1);
    ASSERT_EQ(table.Rows().size(), 3u);
    EXPECT_EQ(table.Rows()[0].line, 3);
    EXPECT_EQ(table.Rows()[0].fields, (std::vector<std::string>{"a, \"b\"", "plain text"}));
    EXPECT_EQ(table.Rows()[1].fields, (std::vector<std::string>{"", " kept "}));
    EXPECT_EQ(table.Rows()[2].line, 6);
    EXPECT_EQ(table.Rows()[2].fields, (std::vector<std::string>{"last", "no line end"}));
}

TEST_F(CsvTableTest, ColumnCaseIsFoldedOnWholeCharactersOnly)
{
    // Two GBK characters whose trail bytes are 'A' and 'a': different names, not one name twice.
    const CsvTable table = Read("\xB1\x41,\xB1\x61,Depth\n1,2,3\n", TextEncoding::Gbk);
    EXPECT_EQ(table.FindColumn("\xB1\x61"), 1);
    EXPECT_EQ(table.FindColumn("depth"), 2);
}

TEST_F(CsvTableTest, NumbersAreFiniteDecimals)
{
    const CsvTable table = Read("v\n-1.5e3\n0\n.5\n+5\n");
    const double expected[] = {-1500, 0, 0.5, 5};
    for (std::size_t i = 0; i < table.Rows().size(); ++i) {
        EXPECT_EQ(table.Number(table.Rows()[i], 0), expected[i]);
    }
    // 3.5e38 is finite as a double yet is refused, like the infinities, NaN, hex and a doubled
    // sign.
    for (const char* text : {"nan", "-inf", "infinity", "+-5", "1e999", "3.5e38", "0x10", "1,5", ""}) {
        SCOPED_TRACE(text);
        // The text is quoted, so "1,5" stays one field instead of splitting into two.
        const CsvTable bad = Read(std::string("v,w\n\"") + text + "\",1\n");
        EXPECT_THROW(bad.Number(bad.Rows()[0], 0), orqlog::Refusal);
    }
}

}  // namespace
