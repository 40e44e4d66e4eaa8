#include "utility/TextFields.h"

#include <gtest/gtest.h>

#include <string>

#include "support/GbkPrinting.h"

namespace {

TEST(AfxAnalyzeOneLineTest, SplitsOnRunsOfBlanksAndTabs)
{
    CStringArray fields;
    EXPECT_EQ(AfxAnalyzeOneLine("  W1\t 1203.5\t\t砂岩  x \r\n", fields), 4);
    EXPECT_EQ(fields[0], CString("W1"));
    EXPECT_EQ(fields[2], CString("砂岩"));
    EXPECT_EQ(fields[3], CString("x"));
    EXPECT_EQ(AfxAnalyzeOneLine(" \t ", fields), 0);
    EXPECT_EQ(fields.GetSize(), 0);
}

TEST(AfxAnalyzeOneLineTest, TakesLinesOfAnyLength)
{
    std::string line;
    for (int i = 0; i < 5000; ++i) line += "12.5 ";
    CStringArray fields;
    EXPECT_EQ(AfxAnalyzeOneLine(line.c_str(), fields), 5000);
}

TEST(AfxFindStringInArrayTest, ExactMatchOrMinusOne)
{
    CStringArray names;
    names.Add("W1");
    names.Add("w2");
    EXPECT_EQ(AfxFindStringInArray(names, "w2"), 1);
    EXPECT_EQ(AfxFindStringInArray(names, "W2"), -1);
    EXPECT_EQ(AfxFindStringInArray(names, "W1 "), -1);
}

}  // namespace
