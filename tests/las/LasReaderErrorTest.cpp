/*
 * Feeds malformed LAS texts to ParseLasText and checks that each failure names the file, the line
 * and the fault, then checks the same for ReadLasFile on unreadable paths and on a file with CRLF
 * line ends. Each case text goes through ParseLasText under the name W7.las, and the Diagnostic it
 * yields must render through Describe as 'file:line: message', or as 'file: message' when the line
 * is 0. The last test shows that LasReadResult holds either a LasFile or a Diagnostic and throws
 * std::bad_variant_access when asked for the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LasTestSupport.h"
#include "las/LasReader.h"
#include "support/LasTextBuilder.h"
#include "support/ScratchProject.h"

namespace orqlog::test {
namespace {

// Lines 1 to 11; the data starts on line 12.
const std::vector<std::string> kCurves = {"GR.API :", "SP.MV :", "RT.OHMM :"};
// The builder adds the index curve to these three, so its ~C section lists four curves and each
// unwrapped data row needs four values, the count the ShortLine message quotes.
const std::string kUnwrapped = LasTextBuilder().Curves(kCurves).Text();
// The same header with wrapped data, where each depth step starts with the depth alone on its
// line.
const std::string kWrapped = LasTextBuilder().Wrapped().Curves(kCurves).Text();

struct ErrorCase {
    const char* name;
    std::string text;
    int line;
    const char* message;  // a telling part of the message
};

class LasErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LasErrorTest, NamesFileLineAndFault)
{
    const ErrorCase& expected = GetParam();
    // The name passed here is what every Diagnostic must report as where, whatever the text holds.
    const LasReadResult result = ParseLasText(expected.text, "W7.las", TextEncoding::Utf8);
    ASSERT_FALSE(result.IsOk()) << expected.name;
    const Diagnostic& error = result.Error();
    EXPECT_EQ(error.where, "W7.las");
    EXPECT_EQ(error.line, expected.line) << error.Describe();
    // Only a telling part of the message is required, so wording around it may change without
    // breaking the case.
    EXPECT_NE(error.message.find(expected.message), std::string::npos) << error.Describe();
    const std::string where =
        expected.line > 0 ? "W7.las:" + std::to_string(expected.line) + ": " : "W7.las: ";
    EXPECT_EQ(error.Describe(), where + error.message);
}

INSTANTIATE_TEST_SUITE_P(
    MalformedFiles, LasErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", 0, "no ~A section"},
        ErrorCase{"NoDataSection", "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\n", 6,
                  "no ~A section"},
        ErrorCase{"NoVersionSection", "~W\nWELL. W7 :\n~C\nDEPT.M :\nGR.API :\n~A\n1 2\n", 6,
                  "no ~V section"},
        ErrorCase{"NoVers", "~V\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\n~A\n1 2\n", 1, "no VERS item"},
        ErrorCase{"NoWrap", "~V\nVERS. 2.0 :\n~C\nDEPT.M :\nGR.API :\n~A\n1 2\n", 1, "no WRAP item"},
        ErrorCase{
            "Version3",
            "~Version\nVERS. 3.0 :\nWRAP. NO :\n~Log_Definition\nDEPT.M :\n~Log_Data | Log_Definition\n1\n",
            2, "this is a LAS '3.0' file; this reader takes LAS 1.2 and 2.0"},
        ErrorCase{"Version9", "~V\nVERS. 9 :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\n~A\n1 2\n", 2,
                  "this is a LAS '9' file"},
        ErrorCase{"VersionWord", "~V\nVERS. two :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\n~A\n1 2\n", 2,
                  "LAS version 'two' is not supported"},
        ErrorCase{"Utf16WithMark", std::string("\xFF\xFE~\0V\0\n\0", 8), 0, "UTF-16"},
        ErrorCase{"Utf16BigEndian", std::string("\0~\0V\0\n", 6), 0, "UTF-16"},
        ErrorCase{"BadWrap", "~V\nVERS. 2.0 :\nWRAP. MAYBE :\n~C\nDEPT.M :\nGR.API :\n~A\n1 2\n", 3,
                  "WRAP is 'MAYBE'"},
        ErrorCase{"NoCurveSection", "~V\nVERS. 2.0 :\nWRAP. NO :\n~A\n1 2\n", 4, "no ~C section"},
        ErrorCase{"EmptyCurveSection", "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\n# none\n~A\n1 2\n", 4,
                  "lists no curves"},
        ErrorCase{"OnlyTheDepthCurve", "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\n~A\n1\n", 4,
                  "only the index curve 'DEPT'"},
        ErrorCase{"CurveLineWithoutDot", "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR API gamma\n~A\n1 2\n",
                  6, "curve line 'GR API gamma'"},
        ErrorCase{"SecondCurveSection", "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\n~c\nGR.API :\n~A\n1 2\n",
                  6, "second ~C section; the first is at line 4"},
        ErrorCase{"NullNotANumber",
                  "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. none :\n~C\nDEPT.M :\nGR.API :\n~A\n", 5,
                  "NULL value 'none' is not a number"},
        ErrorCase{"ShortLine", kUnwrapped + "1000 1 2 3\n1000.5 1 2\n", 13,
                  "holds 3 values, but the ~C section lists 4 curves"},
        ErrorCase{"LongLine", kUnwrapped + "1000 1 2 3 4\n", 12, "holds 5 values"},
        ErrorCase{"Word", kUnwrapped + "1000 1 abc 3\n", 12, "'abc' is not a number"},
        ErrorCase{"WindowsNaN", kUnwrapped + "1000 1 -1.#IND0000 3\n", 12, "'-1.#IND0000' is not a number"},
        ErrorCase{"NaN", kUnwrapped + "1000 1 nan 3\n", 12, "'nan' is not a finite number"},
        ErrorCase{"ControlByteInsideANumber", kUnwrapped + "1000 1 2\x01 3\n", 12, "'2?' is not a number"},
        ErrorCase{"MarkerSizedValue", kUnwrapped + "1000 1 4e38 3\n", 12,
                  "'4e38' is at or beyond the no-value"},
        ErrorCase{"CommaDecimal", kUnwrapped + "1000 1,5 2 3\n", 12, "'1,5' is not a number"},
        ErrorCase{"NullDepth", kUnwrapped + "1000 1 2 3\n-999.25 1 2 3\n", 13,
                  "depth of this row is the NULL"},
        ErrorCase{"SectionAfterData", kUnwrapped + "1000 1 2 3\n~O\n", 13, "after the ~A section"},
        ErrorCase{"CurveTwice",
                  "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\nSP.MV :\nGR.GAPI :\n~A\n1 2 3 4\n", 8,
                  "curve 'GR' is listed twice; the first is at line 6"},
        ErrorCase{"CurveNamedLikeTheIndex",
                  "~V\nVERS. 2.0 :\nWRAP. NO :\n~C\nDEPT.M :\nGR.API :\nDEPT.FT :\n~A\n1 2 3\n", 7,
                  "curve 'DEPT' is listed twice; the first is at line 5"},
        ErrorCase{"NoDataRows", kUnwrapped, 11, "the ~A section holds no data rows"},
        ErrorCase{"OnlyCommentsInData", kWrapped + "# nothing logged\n\n", 11,
                  "the ~A section holds no data rows"},
        ErrorCase{"SecondRowRepeatsTheDepth", kUnwrapped + "1000 1 2 3\n1000 1 2 3\n", 13,
                  "depth 1000 repeats that of line 12; each row needs its own depth"},
        ErrorCase{"RisingDepthsFall", kUnwrapped + "1000 1 2 3\n1000.5 1 2 3\n1000.25 1 2 3\n", 14,
                  "depth 1000.25 is less than 1000.5 on line 13, but the depths above increase"},
        ErrorCase{"FallingDepthsRise", kUnwrapped + "1001 1 2 3\n1000.5 1 2 3\n1000.75 1 2 3\n", 14,
                  "depth 1000.75 is greater than 1000.5 on line 13, but the depths above decrease"},
        ErrorCase{"FallingDepthsRepeat", kUnwrapped + "1001 1 2 3\n1000.5 1 2 3\n1000.5 1 2 3\n", 14,
                  "depth 1000.5 repeats that of line 13"},
        ErrorCase{"WrappedStepRepeatsTheDepth", kWrapped + "1000\n1 2 3\n1000\n1\n2 3\n", 14,
                  "depth 1000 repeats that of line 12"},
        ErrorCase{"WrappedDepthNotAlone", kWrapped + "1000 1\n2 3\n", 12, "depth alone on a line"},
        ErrorCase{"WrappedTooManyValues", kWrapped + "1000\n1 2\n3 4\n", 14,
                  "holds 2 values, but the depth step from line 12 needs only 1 more"},
        ErrorCase{"WrappedStepCutShort", kWrapped + "1000\n1 2 3\n1000.5\n1 2\n", 14,
                  "ends inside the depth step starting here: 1 of its 4 values are missing"},
        ErrorCase{"WrappedMissingValueShiftsSteps", kWrapped + "1000\n1 2\n1000.5\n1 2 3\n", 15,
                  "depth alone on a line"},
        ErrorCase{"WrappedWord", kWrapped + "1000\n1 x 3\n", 13, "'x' is not a number"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(LasReadFileTest, ReportsFilesThatCannotBeRead)
{
    const ScratchProject project(false);
    // A missing file and a directory both fail to open, so the Diagnostic carries the path as
    // given and no line.
    for (const std::filesystem::path& path : {project.Root() / "missing.las", project.Root()}) {
        const LasReadResult result = ReadLasFile(path, TextEncoding::Utf8);
        ASSERT_FALSE(result.IsOk()) << path;
        EXPECT_EQ(result.Error().where, path.string());
        EXPECT_EQ(result.Error().line, 0);
        EXPECT_NE(result.Error().message.find("cannot"), std::string::npos) << result.Error().Describe();
    }
}

TEST(LasReadFileTest, NamesTheFileInDataErrors)
{
    const ScratchProject project(false);
    const std::filesystem::path path = project.Root() / "W8.las";
    std::ofstream(path, std::ios::binary) << kUnwrapped << "1000 1 2 3\r\n1000.5 1 2 x\r\n";
    const LasReadResult result = ReadLasFile(path, TextEncoding::Utf8);
    ASSERT_FALSE(result.IsOk());
    // The whole rendering is pinned: the full path, the line and the message, with nothing else.
    EXPECT_EQ(result.Error().Describe(), path.string() + ":13: 'x' is not a number");
}

TEST(LasReadResultTest, RefusesTheMissingSide)
{
    // A Diagnostic and a LasFile each convert straight into a LasReadResult.
    const LasReadResult failed = Diagnostic::InFile("a.las", 3, "bad");
    // The (void) casts discard the returned value, since only the throw matters.
    EXPECT_THROW((void)failed.File(), std::bad_variant_access);
    const LasReadResult read = LasFile{};
    EXPECT_THROW((void)read.Error(), std::bad_variant_access);
}

}  // namespace
}  // namespace orqlog::test
