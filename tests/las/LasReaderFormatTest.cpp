/*
 * Parses hand-written LAS texts and checks that layout choices leave the read data alone:
 * wrapping, line ends, a byte order mark, a DOS end mark, loose headers, where the well name sits
 * by version, fallbacks for a missing unit or NULL item, depths running either way, case-sensitive
 * mnemonics, very long lines and files cut at every byte. Most tests go through ParseOk and
 * compare depths and the pairs Pairs yields, so a NULL reading shows up as a missing pair rather
 * than as a value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LasTestSupport.h"
#include "las/LasReader.h"
#include "support/LasTextBuilder.h"

namespace orqlog::test {
namespace {

// Records a non-fatal failure and returns an empty LasFile when the text is refused, so the
// caller's own size ASSERTs fail instead of File() throwing.
LasFile ParseOk(const std::string& text)
{
    const LasReadResult result = ParseLasText(text, "test.las", TextEncoding::Utf8);
    EXPECT_TRUE(result.IsOk()) << Why(result);
    return result.IsOk() ? result.File() : LasFile();
}

// The same three depth steps, one line each and wrapped over several lines.
constexpr const char* kUnwrapped = R"(~Version
VERS. 2.0 : CWLS LOG ASCII STANDARD
WRAP. NO  : one line per depth step
~Well
WELL. W1  : WELL
NULL. -999.25 : NULL VALUE
~Curve
DEPT.M    : depth
GR  .API  : gamma ray
SP  .MV   : spontaneous potential
RT  .OHMM : resistivity
~A DEPT GR SP RT
1000.0   50.5  -10       2.5
1000.5 -999.25 -11       2.6
1001.0   52    -999.2500 1.0E+01
)";

// Holds the same numbers as kUnwrapped, with each depth alone on its line and its three values
// spread over the lines that follow.
constexpr const char* kWrapped = R"(~Version
VERS. 2.0 : CWLS LOG ASCII STANDARD
WRAP. YES : multiple lines per depth step
~Well
WELL. W1  : WELL
NULL. -999.25 : NULL VALUE
~Curve
DEPT.M    : depth
GR  .API  : gamma ray
SP  .MV   : spontaneous potential
RT  .OHMM : resistivity
~A
1000.0
   50.5  -10
    2.5
1000.5
-999.25 -11 2.6
1001.0
   52
-999.2500 1.0E+01
)";

TEST(LasFormatTest, WrappedAndUnwrappedGiveTheSameCurves)
{
    const LasFile unwrapped = ParseOk(kUnwrapped);
    const LasFile wrapped = ParseOk(kWrapped);
    EXPECT_FALSE(unwrapped.wrapped);
    EXPECT_TRUE(wrapped.wrapped);
    EXPECT_EQ(wrapped.depths, unwrapped.depths);
    ASSERT_EQ(wrapped.curves.size(), 3u);
    ASSERT_EQ(unwrapped.curves.size(), 3u);
    // Pairs of each curve must match, which covers both the values and the NULL rows left out.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(wrapped.curves[i].mnemonic, unwrapped.curves[i].mnemonic);
        EXPECT_EQ(Pairs(wrapped, wrapped.curves[i]), Pairs(unwrapped, unwrapped.curves[i]))
            << unwrapped.curves[i].mnemonic;
    }

    using Samples = std::vector<std::pair<double, double>>;
    EXPECT_EQ(unwrapped.depths, (std::vector<double>{1000.0, 1000.5, 1001.0}));
    // Worked out from kUnwrapped: GR loses 1000.5 to -999.25, SP loses 1001.0 because -999.2500 is
    // the same number as the NULL, and RT's 1.0E+01 reads as 10.
    EXPECT_EQ(Pairs(unwrapped, unwrapped.curves[0]), (Samples{{1000.0, 50.5}, {1001.0, 52}}));
    EXPECT_EQ(Pairs(unwrapped, unwrapped.curves[1]), (Samples{{1000.0, -10}, {1000.5, -11}}));
    EXPECT_EQ(Pairs(unwrapped, unwrapped.curves[2]), (Samples{{1000.0, 2.5}, {1000.5, 2.6}, {1001.0, 10}}));
}

// Replaces every LF of the text with the given line end.
std::string WithLineEnds(std::string text, const std::string& lineEnd)
{
    std::string result;
    // Works byte by byte, so a CR already in the text stays and only LF bytes are replaced.
    for (const char c : text) {
        if (c == '\n') {
            result += lineEnd;
        } else {
            result += c;
        }
    }
    return result;
}

TEST(LasFormatTest, TakesAnyLineEndAByteOrderMarkAndADosEndMark)
{
    const LasFile expected = ParseOk(kWrapped);
    // CRLF, bare CR, a UTF-8 byte order mark in front and a 0x1A byte at the end must each give
    // the same depths and RT samples as the plain text.
    for (const std::string& text : {WithLineEnds(kWrapped, "\r\n"), WithLineEnds(kWrapped, "\r"),
                                    "\xEF\xBB\xBF" + std::string(kWrapped), std::string(kWrapped) + "\x1A"}) {
        const LasFile las = ParseOk(text);
        EXPECT_EQ(las.depths, expected.depths);
        ASSERT_EQ(las.curves.size(), 3u);
        EXPECT_EQ(las.curves[2].unit, "OHMM");
        EXPECT_EQ(Pairs(las, las.curves[2]), Pairs(expected, expected.curves[2]));
    }
}

TEST(LasFormatTest, ReadsLooselyWrittenHeaders)
{
    // Lower-case section letters and mnemonics, comments and blank lines everywhere, tabs,
    // spaces around the dot, units glued to it, colons inside values, a custom section.
    const LasFile las = ParseOk(
        "# written by hand\n"
        "\n"
        "~version information\n"
        "  vers .  2.0 : version\n"
        "\twrap.\tno\t: one line\n"
        "~well information\n"
        "#MNEM.UNIT  DATA  : DESCRIPTION\n"
        "strt .F  1200.5 : START\n"
        "DATE . 13:45:00 13-DEC-86 : log date: and time\n"
        "well .  AB:12 ET AL   : WELL\n"
        "null.   -9999 : NULL VALUE\n"
        "~tops (a section of the writer's own)\n"
        "TOP1 . 1201 : first top\n"
        "~curve\n"
        "DEPT .F : 1 depth\n"
        "GR.GAPI 07 310 01 00 : 2 gamma ray: natural\n"
        "  PEF\t.    :  photo-electric factor\n"
        "~p\n"
        "BHT .DEGC  35.5 : bottom hole temperature\n"
        "~other\n"
        "free text: with dots. and ~ tildes\n"
        "~a\n"
        "# a comment among the data\n"
        "1200.5 -9999 +3.25\n"
        "\n"
        "1201.0 7.5E1 -9999.0\n"
        "1201.5 80 3\n");
    // The value runs to the colon before the description, so the colon inside AB:12 stays in the
    // name.
    EXPECT_EQ(las.wellName, "AB:12 ET AL");
    // -9999 from the NULL item replaces the -999.25 default, so -9999 and -9999.0 in the data both
    // read as missing.
    EXPECT_EQ(las.nullValue, -9999.0);
    EXPECT_EQ(las.depthMnemonic, "DEPT");
    // DEPT .F has a blank before the dot but F glued after it, so F is the unit.
    EXPECT_EQ(las.depthUnit, "F");
    // DEPT is the index, and the ~p, ~tops and ~other sections add no curves, which leaves GR and
    // PEF.
    ASSERT_EQ(las.curves.size(), 2u);
    EXPECT_EQ(las.curves[0].mnemonic, "GR");
    EXPECT_EQ(las.curves[0].unit, "GAPI");
    EXPECT_EQ(las.curves[0].description, "2 gamma ray: natural");
    EXPECT_EQ(las.curves[1].mnemonic, "PEF");
    // PEF's dot is followed by a blank, so it has no unit.
    EXPECT_EQ(las.curves[1].unit, "");
    EXPECT_EQ(las.curves[1].description, "photo-electric factor");
    using Samples = std::vector<std::pair<double, double>>;
    // Worked out from the rows: GR's -9999 at 1200.5 and PEF's -9999.0 at 1201.0 are NULL, 7.5E1
    // is 75, and the comment and blank line among the data add no rows.
    EXPECT_EQ(Pairs(las, las.curves[0]), (Samples{{1201.0, 75}, {1201.5, 80}}));
    EXPECT_EQ(Pairs(las, las.curves[1]), (Samples{{1200.5, 3.25}, {1201.5, 3}}));
}

TEST(LasFormatTest, TakesTheWellNameFromWhereTheVersionPutsIt)
{
    struct Case {
        const char* version;
        const char* wellLine;
        const char* expected;
    };
    // In 1.2 files the name comes from the description when the value is empty or a label such as
    // WELL or Well Name, and from the value otherwise; in 2.0 it is always the value, even when
    // that is empty or WELL.
    const Case cases[] = {
        {"1.2", "WELL.                WELL:   ANY ET AL OIL WELL #12", "ANY ET AL OIL WELL #12"},
        {"1.20", "WELL.  Well Name :  A9-16", "A9-16"},
        {"1.2", "WELL.  : A9-16", "A9-16"},
        {"1.2", "WELL.  A9-16 : WELL", "A9-16"},  // 1.2 files written in the later layout
        {"2.0", "WELL.  A9-16 : WELL", "A9-16"},
        {"2.0", "WELL.  : WELL", ""},             // in 2.0 the description is only a label
        {"2.0", "WELL.  WELL : WELL", "WELL"},    // and the value is the name, whatever it reads
        {"2.0", "COMP.  ANY : COMPANY", ""},      // no WELL item at all
        {"2.0", "WELL.  北1-1 : 井名", "北1-1"},  // GBK bytes are kept as they are
    };
    for (const Case& c : cases) {
        // Each case builds a file with one curve and one row around the given version and well
        // line.
        const std::string text =
            LasTextBuilder().Version(c.version).WellItem(c.wellLine).Curve("GR.API :").Row("1000 50").Text();
        EXPECT_EQ(ParseOk(text).wellName, c.expected) << c.version << " " << c.wellLine;
    }
}

TEST(LasFormatTest, FallsBackForUnitsAndNullValue)
{
    // No unit on the index curve: STRT's unit stands in. No NULL item: -999.25, the common one.
    const LasFile las = ParseOk(
        "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nSTRT.FT 100 :\n~C\nDEPTH. :\nGR.API :\n"
        "~A\n100 -999.25\n100.5 60\n");
    EXPECT_EQ(las.depthMnemonic, "DEPTH");
    EXPECT_EQ(las.depthUnit, "FT");
    EXPECT_EQ(las.nullValue, -999.25);
    ASSERT_EQ(las.curves.size(), 1u);
    // The 100 row reads -999.25, the default NULL, so only the 100.5 sample remains.
    EXPECT_EQ(Pairs(las, las.curves[0]), (std::vector<std::pair<double, double>>{{100.5, 60}}));
}

TEST(LasFormatTest, TakesDepthsRunningEitherWay)
{
    // decrease is what DepthsDecrease must report; a file of a single row counts as not
    // decreasing, and a negative depth such as -2 is taken.
    const struct {
        std::vector<std::string> rows;
        std::vector<double> depths;
        bool decrease;
    } cases[] = {
        {{"1000 1"}, {1000}, false},
        {{"1000 1", "1000.5 2", "1003 3"}, {1000, 1000.5, 1003}, false},
        {{"1003 1", "1000.5 2", "-2 3"}, {1003, 1000.5, -2}, true},  // a negative STEP
    };
    for (const auto& c : cases) {
        LasTextBuilder text = LasTextBuilder().Curve("GR.API :");
        for (const std::string& row : c.rows) text.Row(row);
        const LasFile las = ParseOk(text.Text());
        EXPECT_EQ(las.depths, c.depths) << c.rows.back();
        EXPECT_EQ(las.DepthsDecrease(), c.decrease) << c.rows.back();
        ASSERT_EQ(las.curves.size(), 1u);
        // The first pair is the file's first row, so Pairs keeps the file order and does not sort:
        // for the falling case it starts at 1003.
        EXPECT_EQ(Pairs(las, las.curves[0]).front().first, c.depths.front()) << c.rows.back();
    }
}

TEST(LasFormatTest, MnemonicsThatDifferInCaseAreTwoCurves)
{
    // The well log tells curves apart by their exact names, so these fill two columns.
    const LasFile las = ParseOk(LasTextBuilder().Curves({"GR.API :", "gr.API :"}).Row("1000 1 2").Text());
    ASSERT_EQ(las.curves.size(), 2u);
    // line holds the file line of each ~C entry, here 8 and 9.
    EXPECT_EQ(las.curves[0].line, 8);
    EXPECT_EQ(las.curves[1].line, 9);
    EXPECT_EQ(Pairs(las, las.curves[1]), (std::vector<std::pair<double, double>>{{1000, 2}}));
}

TEST(LasFormatTest, TakesVeryLongDataLines)
{
    // 5000 curves give a data line of about 34,000 bytes.
    constexpr int kCurves = 5000;
    LasTextBuilder builder;
    std::string row = "1000";
    for (int i = 0; i < kCurves; ++i) {
        builder.Curve('C' + std::to_string(i) + ".V :");
        // Curve i reads i.5, so the last curve, C4999, must hold 4999.5, which is kCurves - 0.5.
        row += ' ' + std::to_string(i) + ".5";
    }
    std::string text = builder.Row(row).Text();
    // Drops the final LF the builder ends with, so the last line has no line end.
    text.pop_back();
    const LasFile las = ParseOk(text);  // no line end after the last line
    ASSERT_EQ(las.curves.size(), static_cast<std::size_t>(kCurves));
    EXPECT_EQ(Pairs(las, las.curves.back()), (std::vector<std::pair<double, double>>{{1000, kCurves - 0.5}}));
}

TEST(LasFormatTest, EveryCutOfAFileIsReadOrRefusedWithALineInside)
{
    // Files cut short by a failed copy: the reader must stop cleanly wherever the cut falls.
    const std::string whole = kWrapped;
    const auto lineCount = std::count(whole.begin(), whole.end(), '\n');
    // Every prefix from empty up to the whole text, one byte longer each time.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const LasReadResult result = ParseLasText(whole.substr(0, size), "cut.las", TextEncoding::Utf8);
        if (result.IsOk()) continue;
        EXPECT_GE(result.Error().line, 0) << size;
        EXPECT_LE(result.Error().line, lineCount) << size;
        EXPECT_FALSE(result.Error().message.empty());
    }
}

}  // namespace
}  // namespace orqlog::test
