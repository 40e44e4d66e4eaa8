/*
 * Tests SplitLasHeaderLine, which breaks one header line into mnemonic, unit, value and
 * description, against a table of loosely written lines and a set of lines it must refuse by
 * returning an empty optional.
 */
#include <gtest/gtest.h>

#include <string>

#include "las/LasHeaderLine.h"

namespace orqlog {
namespace {

TEST(LasHeaderLineTest, SplitsAtDotBlankAndColon)
{
    struct Case {
        const char* line;
        const char* mnemonic;
        const char* unit;
        const char* value;
        const char* description;
    };
    // Each row is a line and its four expected parts: the unit is only text glued to the dot, so a
    // blank after the dot leaves it empty and the text becomes the value, as with RHOB; tabs count
    // as blanks.
    const Case cases[] = {
        {" DEPT .M      : 1 DEPTH", "DEPT", "M", "", "1 DEPTH"},
        {"DEPT.F", "DEPT", "F", "", ""},
        {"STRT.M        1670.000000:", "STRT", "M", "1670.000000", ""},
        {"NCNPL.PERCNT        42 890  1  0: 8 NEUTRON", "NCNPL", "PERCNT", "42 890  1  0", "8 NEUTRON"},
        {"RHOB . K/M3 2.5 : density", "RHOB", "", "K/M3 2.5", "density"},  // the unit is glued to the dot
        {"WELL.                WELL:   ANY ET AL", "WELL", "", "WELL", "ANY ET AL"},
        {"WELL.WELL:ANY ET AL", "WELL", "WELL", "", "ANY ET AL"},  // glued to the dot: a unit
        {"DATE. 13:45:00 : LOG TIME", "DATE", "", "13:45:00", "LOG TIME"},
        {"NULL. -999.25 : Null: no reading", "NULL", "", "-999.25", "Null: no reading"},
        {"LOC . 12:34", "LOC", "", "12", "34"},  // no colon ends the value: the last one does
        {"TIME.HH:MM 12:30 : start", "TIME", "HH:MM", "12:30", "start"},
        {"\tBS\t.MM\t200.0\t:\tbit size", "BS", "MM", "200.0", "bit size"},
        {"VERS.  2.0 : CWLS LOG ASCII STANDARD -VERSION 2.0", "VERS", "", "2.0",
         "CWLS LOG ASCII STANDARD -VERSION 2.0"},
    };
    for (const Case& c : cases) {
        const std::optional<LasHeaderLine> item = SplitLasHeaderLine(c.line);
        // ASSERT ends the whole test, not just this row, before a refused item would be
        // dereferenced.
        ASSERT_TRUE(item) << c.line;
        EXPECT_EQ(item->mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(item->unit, c.unit) << c.line;
        EXPECT_EQ(item->value, c.value) << c.line;
        EXPECT_EQ(item->description, c.description) << c.line;
    }
}

TEST(LasHeaderLineTest, RefusesLinesWithoutAnItemShape)
{
    // None of these lines has a dot before any colon: one is empty, one has no dot, and two put a
    // colon first.
    for (const char* line : {"", "GR API gamma ray", "Note: see page 5.", ":."}) {
        EXPECT_FALSE(SplitLasHeaderLine(line)) << line;
    }
}

}  // namespace
}  // namespace orqlog
