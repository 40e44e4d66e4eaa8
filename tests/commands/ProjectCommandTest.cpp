/*
 * Tests the project commands `info`, `show`, `curves` and `peak`, and loading a Project directly,
 * against scratch projects built from wells.csv, strata.csv and LAS files. The ProjectCommandTest
 * fixture writes two valid tables. BadProjectTest starts from them and overwrites one file per
 * case, then requires `info` to fail with a file:line message and leave the folder's entry count
 * unchanged. LasProjectTest adds an `las` folder for curve files. The tests separate exit status
 * 1, for a project fault, from 2, for a usage fault.
 */
#include <gtest/gtest.h>

#include "commands/CommandLine.h"
#include "project/Project.h"
#include "support/LasTextBuilder.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"
#include "welldb/CWellDataManager.h"

namespace {

using orqlog::test::LasTextBuilder;
using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;
using orqlog::test::WriteFile;

using namespace std::string_literals;

// Returns an empty string when times is zero or negative.
std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// Names that fill the database's 63-byte name fields exactly, and one byte more (in GBK, where
// a Chinese character takes two bytes, against three in the UTF-8 files).
const std::string kFullName = Repeat("A", 62) + "1";
// 31 characters at two GBK bytes each, plus "1", gives 62 + 1 = 63 bytes, exactly filling the
// field; in UTF-8 the same name takes 31 × 3 + 1 = 94 bytes.
const std::string kFullChineseName = Repeat(U8(u8"萨"), 31) + "1";
// 63 + 1 = 64 bytes, one past the field.
const std::string kLongName = Repeat("A", 63) + "1";
// 32 × 2 = 64 GBK bytes, one past the field, though it has no ASCII suffix.
const std::string kLongChineseName = Repeat(U8(u8"萨"), 32);

class ProjectCommandTest : public ::testing::Test {
protected:
    ProjectCommandTest() : project(false)
    {
        // The second well name holds a comma and must be quoted, which checks that quoting keeps
        // the comma inside the field.
        WriteFile(Root() / "wells.csv", U8(u8"name,x,y,z\n北1-1,100.5,200,150\n\"北1,2\",110,210,151\n"));
        // The third stratum row gives its grade as the level name 二级 rather than a number;
        // InfoSummarisesWellsAndGrades counts it with 萨一1 as grade 1's two strata.
        WriteFile(Root() / "strata.csv", U8(u8"well,grade,stratum,parent,top,thickness\n"
                                            u8"北1-1,0,萨一,,1000,20\n"
                                            u8"北1-1,1,萨一1,萨一,1000,8\n"
                                            u8"北1-1,二级,萨一2,萨一,1008,12\n"
                                            u8"\"北1,2\",0,萨一,,1003.5,19\n"));
    }

    const std::filesystem::path& Root() const { return project.Root(); }
    std::string Folder() const { return Root().string(); }

    // `info` fails naming the fault, and the project folder holds what it held before.
    void ExpectRefused(const std::string& expected) const
    {
        // Counts every entry under the project folder, recursively, before and after the run, so a
        // refused `info` that created any folder, lock or file would fail the last check.
        const auto before = std::distance(std::filesystem::recursive_directory_iterator(Root()), {});
        const Outcome result = RunOrqlog({"info", Folder()});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(Root()), {}), before);
    }

    ScratchProject project;
};

TEST_F(ProjectCommandTest, InfoSummarisesWellsAndGrades)
{
    const Outcome result = RunOrqlog({"info", Folder()});
    ASSERT_EQ(result.status, 0) << result.err;
    // The column spacing is part of the expected text, so a change to the layout of `info` breaks
    // these searches.
    EXPECT_NE(result.out.find("wells          2"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(U8(u8"0 一级: 1 strata")), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(U8(u8"1 二级: 2 strata")), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(U8(u8"deepest grade  1 (二级)")), std::string::npos) << result.out;
}

// The settings listing says in a geologist's words what each file holds, then its name and state.
TEST_F(ProjectCommandTest, InfoListsWhatEachSettingsFileHolds)
{
    // An empty SandGroup.cfg is made so that the listing shows the damaged state, while
    // GradeManager.cfg is never created and shows as absent.
    std::filesystem::create_directories(Root() / "Log" / "Sys");
    WriteFile(Root() / "Log" / "Sys" / "SandGroup.cfg", "");
    const Outcome result = RunOrqlog({"info", Folder()});
    ASSERT_EQ(result.status, 0) << result.err;
    // Returns the whole output line holding part. When nothing before part holds a newline, rfind
    // returns npos and npos + 1 wraps to 0, the start of the output. When part is missing, the
    // returned text fails the starts_with and ends_with checks below.
    const auto lineWith = [&result](const std::string& part) {
        const std::size_t at = result.out.find(part);
        if (at == std::string::npos) return std::string("no line with ") + part;
        const std::size_t start = result.out.rfind('\n', at) + 1;
        return result.out.substr(start, result.out.find('\n', at) - start);
    };
    EXPECT_TRUE(lineWith("what it holds").ends_with("file                      state")) << result.out;
    EXPECT_TRUE(lineWith("GradeManager.cfg").starts_with("  grade levels of oil groups, sub-layers, units "))
        << result.out;
    EXPECT_TRUE(lineWith("GradeManager.cfg").ends_with("GradeManager.cfg          absent")) << result.out;
    EXPECT_TRUE(lineWith("SandGroup.cfg").starts_with("  sand groups ")) << result.out;
    EXPECT_TRUE(lineWith("SandGroup.cfg")
                    .ends_with("SandGroup.cfg             damaged: is empty where records should be"))
        << result.out;
}

// A project without perforation settings: the DQ9 sheet lists every well empty under the
// project's name, the other two say they hold nothing.
TEST_F(ProjectCommandTest, ShowWithoutSettingsPrintsTheDefaults)
{
    const Outcome dq9 = RunOrqlog({"show", Folder(), "dq9"});
    ASSERT_EQ(dq9.status, 0) << dq9.err;
    EXPECT_TRUE(
        orqlog::test::Contains(dq9.out, std::string("  oil field: ") + Root().filename().string() + "\n"))
        << dq9.out;
    EXPECT_TRUE(
        orqlog::test::Contains(dq9.out, "  date: -\n  covers: perforation yes, additional perforation yes\n"))
        << dq9.out;
    // 北1,2 is expected before 北1-1, the reverse of their order in wells.csv; this agrees with byte
    // order, where ',' sorts before '-'.
    EXPECT_TRUE(orqlog::test::Contains(dq9.out, U8(u8"  北1,2  -  -  -  -  -  -  -  -  -  -\n  北1-1  -")))
        << dq9.out;
    const Outcome dqtt = RunOrqlog({"show", Folder(), "dqtt"});
    EXPECT_TRUE(orqlog::test::Contains(dqtt.out, "  date: -\nwells: none\n")) << dqtt.out;
    EXPECT_EQ(RunOrqlog({"show", Folder(), "fracture"}).out, "fracture parameters: none\n");
    // Showing the defaults must not create the settings file it reads them from.
    EXPECT_FALSE(std::filesystem::exists(Root() / "Log" / "Sys" / "ShootParDQ9.cfg"));
}

TEST_F(ProjectCommandTest, GbkFilesNeedTheEncodingOption)
{
    // "北" in GBK is 0xB1 0xB1: not valid UTF-8.
    WriteFile(Root() / "wells.csv",
              "name,x,y,z\n\xB1\xB1"
              "1,1,2,3\n");
    // strata.csv is cut to its header because its fixture rows name 北1-1, which the replaced
    // wells.csv no longer lists.
    WriteFile(Root() / "strata.csv", "well,grade,stratum,parent,top,thickness\n");
    const Outcome utf8 = RunOrqlog({"info", Folder()});
    EXPECT_EQ(utf8.status, 1);
    EXPECT_NE(utf8.err.find("wells.csv:2: the line is not valid UTF-8"), std::string::npos) << utf8.err;
    // The same bytes are accepted when read as GBK.
    const Outcome gbk = RunOrqlog({"info", Folder(), "--encoding", "gbk"});
    EXPECT_EQ(gbk.status, 0) << gbk.err;
}

// Each bad input names the file and line, fails with status 1 and writes nothing.
struct BadInput {
    std::string name;
    std::string file;
    std::string text;
    std::string expected;
};

// Lets gtest print a failing case by its name instead of dumping every string field.
void PrintTo(const BadInput& bad, std::ostream* os) { *os << bad.name; }

// Inherits the fixture, so each case starts from the valid two-table project and only the file it
// names is replaced.
class BadProjectTest : public ProjectCommandTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadProjectTest, NamesFileAndLine)
{
    const BadInput& bad = GetParam();
    WriteFile(Root() / bad.file, bad.text);
    ExpectRefused(bad.expected);
}

const std::string kStrataHeader = "well,grade,stratum,parent,top,thickness\n";

// The last argument names each instance after BadInput::name, so names must be unique and made of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadProjectTest,
    ::testing::Values(
        BadInput{"ShortLine", "wells.csv", "name,x,y,z\nW1,1,2\n",
                 "wells.csv:2: expected 4 fields as in the header, found 3"},
        BadInput{"NotANumber", "wells.csv", "name,x,y,z\nW1,1,abc,3\n",
                 "wells.csv:2: column \"y\" holds \"abc\", which is not a number"},
        BadInput{"MissingColumn", "wells.csv", "name,x,z\nW1,1,3\n",
                 "wells.csv:1: the header has no column \"y\""},
        BadInput{"DuplicateWell", "wells.csv", "name,x,y,z\nW1,1,2,3\n\nW1,1,2,3\n",
                 "wells.csv:4: well \"W1\" is listed twice"},
        BadInput{"OpenQuote", "wells.csv", "name,x,y,z\n\"W1,1,2,3\n",
                 "wells.csv:2: a quoted field is not closed"},
        BadInput{"UnknownWell", "strata.csv",
                 U8(u8"well,grade,stratum,parent,top,thickness\n北1-1,0,萨一,,1000,20\nW9,0,萨一,,1000,20\n"),
                 "strata.csv:3: well \"W9\" is not in wells.csv"},
        BadInput{"BadGrade", "strata.csv",
                 U8(u8"well,grade,stratum,parent,top,thickness\n北1-1,7,萨一,,1000,20\n"),
                 "strata.csv:2: grade \"7\" is neither 0 to 4"},
        BadInput{"UnknownParent", "strata.csv",
                 U8(u8"well,grade,stratum,parent,top,thickness\n北1-1,1,萨一1,萨九,1000,20\n"),
                 U8(u8"strata.csv:2: parent \"萨九\" is not a stratum of the grade above")},
        BadInput{
            "TwiceInAWell", "strata.csv",
            U8(u8"well,grade,stratum,parent,top,thickness\n北1-1,0,萨一,,1000,20\n北1-1,0,萨一,,1010,20\n"),
            "strata.csv:3: the well has this stratum on an earlier line"},
        // Names the database would cut to 63 bytes, so that they would merge with another name.
        BadInput{"LongWellName", "wells.csv", "name,x,y,z\n" + kLongName + ",1,2,3\n",
                 "wells.csv:2: well name \"" + kLongName +
                     "\" is longer than the 63 bytes a well name can hold (it takes 64 in GBK)"},
        BadInput{"LongChineseWellName", "wells.csv", "name,x,y,z\n" + kLongChineseName + ",1,2,3\n",
                 "wells.csv:2: well name \"" + kLongChineseName + "\" is longer than the 63 bytes"},
        BadInput{"LongWellInStrata", "strata.csv",
                 kStrataHeader + U8(u8"北1-1") + Repeat("x", 60) + U8(u8",0,萨一,,1000,20\n"),
                 "strata.csv:2: well name \"" + U8(u8"北1-1") + Repeat("x", 60) +
                     "\" is longer than the 63 bytes a well name can hold"},
        BadInput{"LongStratumName", "strata.csv",
                 kStrataHeader + U8(u8"北1-1,0,") + kLongChineseName + ",,1000,20\n",
                 "strata.csv:2: stratum name \"" + kLongChineseName +
                     "\" is longer than the 63 bytes a stratum name can hold"},
        BadInput{"LongParentName", "strata.csv",
                 kStrataHeader + U8(u8"北1-1,1,萨一1,") + kLongName + ",1000,20\n",
                 "strata.csv:2: parent name \"" + kLongName +
                     "\" is longer than the 63 bytes a stratum name can hold"},
        // Numbers must be finite, and depths short of the database's no-value marker.
        BadInput{"NotANumberX", "wells.csv", "name,x,y,z\nW1,nan,2,3\n",
                 "wells.csv:2: column \"x\" holds \"nan\", which is not a finite number"},
        BadInput{"InfiniteZ", "wells.csv", "name,x,y,z\nW1,1,2,-inf\n",
                 "wells.csv:2: column \"z\" holds \"-inf\", which is not a finite number"},
        BadInput{"HugeY", "wells.csv", "name,x,y,z\nW1,1,1e999,3\n",
                 "wells.csv:2: column \"y\" holds \"1e999\", which is out of the range of numbers"},
        BadInput{"TwoSigns", "wells.csv", "name,x,y,z\nW1,+-5,2,3\n",
                 "wells.csv:2: column \"x\" holds \"+-5\", which is not a number"},
        BadInput{"HeadAtNoValue", "wells.csv", "name,x,y,z\nW1,1,2,4e38\n",
                 "wells.csv:2: column \"z\" holds \"4e38\", which is at or beyond the no-value marker"},
        BadInput{"NotANumberThickness", "strata.csv", kStrataHeader + U8(u8"北1-1,0,萨一,,1000,nan\n"),
                 "strata.csv:2: column \"thickness\" holds \"nan\", which is not a finite number"},
        BadInput{"TopAtNoValue", "strata.csv",
                 kStrataHeader + U8(u8"北1-1,0,萨一,,3.4028234663852886e38,20\n"),
                 "strata.csv:2: column \"top\" holds \"3.4028234663852886e38\", which is at or beyond the "
                 "no-value marker"},
        BadInput{
            "ThicknessBeyondNoValue", "strata.csv", kStrataHeader + U8(u8"北1-1,0,萨一,,1000,-1e39\n"),
            "strata.csv:2: column \"thickness\" holds \"-1e39\", which is at or beyond the no-value marker"},
        BadInput{"NegativeThickness", "strata.csv", kStrataHeader + U8(u8"北1-1,0,萨一,,1000,-0.5\n"),
                 "strata.csv:2: the thickness is negative"},
        // CSV syntax.
        BadInput{"TextAfterQuote", "wells.csv", "name,x,y,z\n\"W9\"junk,1,2,3\n",
                 "wells.csv:2: field 1 has text after its closing quote"},
        BadInput{"ColumnTwice", "wells.csv", "name,x,y,z,X\nW1,1,2,3,4\n",
                 "wells.csv:1: the header names column \"X\" twice"},
        BadInput{"NulByte", "wells.csv", "name,x,y,z\nW1,1,2,3\nW2,1\0,2,3\n"s,
                 "wells.csv:3: the line holds a NUL byte"},
        BadInput{"LineBreakInField", "wells.csv", "name,x,y,z\n\"W\n1\",1,2,3\n",
                 "wells.csv:2: a quoted field runs past the end of its line; fields cannot hold line breaks"},
        BadInput{"CharacterGbkLacks", "wells.csv", U8(u8"name,x,y,z\nW😀,1,2,3\n"),
                 U8(u8"wells.csv:2: the line holds \"😀\" (U+1F600), a character GBK cannot hold")},
        // Parents link each stratum to one of the grade above, and only there.
        BadInput{
            "NoParentAboveGradeZero", "strata.csv",
            kStrataHeader + U8(u8"北1-1,0,萨一,,1000,20\n北1-1,1,萨一1,,1000,8\n"),
            U8(u8"strata.csv:3: stratum \"萨一1\" is at grade 1 and needs a parent, a stratum of grade 0")},
        BadInput{"ParentAtGradeZero", "strata.csv", kStrataHeader + U8(u8"北1-1,0,萨一,萨,1000,20\n"),
                 U8(u8"strata.csv:2: grade 0 strata have no parent; leave the parent of \"萨一\" empty")},
        BadInput{"AnotherParent", "strata.csv",
                 kStrataHeader + U8(u8"北1-1,0,萨一,,1000,20\n"
                                    u8"北1-1,0,萨二,,1020,20\n"
                                    u8"北1-1,1,萨一1,萨一,1000,8\n"
                                    u8"\"北1,2\",1,萨一1,萨二,1000,8\n"),
                 U8(u8"strata.csv:5: stratum \"萨一1\" was given another parent on an earlier line")}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProjectCommandTest, TablesThatAreFoldersAreNotTakenForEmptyFiles)
{
    // For each table, the file is moved aside, a folder is put in its place, the refusal is
    // checked, and the file is restored. Restoring matters so that the next table's case starts
    // from a project whose other table is valid.
    for (const char* table : {"wells.csv", "strata.csv"}) {
        SCOPED_TRACE(table);
        const std::filesystem::path path = Root() / table;
        const std::filesystem::path aside = Root() / "aside";
        std::filesystem::rename(path, aside);
        std::filesystem::create_directory(path);
        ExpectRefused(std::string(table) + ": it is a folder, not a file");
        std::filesystem::remove(path);
        std::filesystem::rename(aside, path);
    }
}

// The project is loaded through orqlog::Project rather than the command line, so that the names
// stored in the database can be read back and compared.
TEST_F(ProjectCommandTest, NamesThatFillTheirFieldsStayApart)
{
    // Each pair shares all but its last byte, which a field one byte short would cut away.
    const std::string otherName = kFullName.substr(0, 62) + "2";
    // Replaces only the last byte, so the two Chinese names share their first 62 GBK bytes.
    const std::string otherChineseName = kFullChineseName.substr(0, kFullChineseName.size() - 1) + "2";
    WriteFile(Root() / "wells.csv", "name,x,y,z\n" + kFullName + ",1,2,3\n" + otherName + ",4,5,6\n");
    // The first well has one grade-0 stratum at 1000. The second well has the other grade-0
    // stratum at 1010 and a grade-1 stratum whose parent is that other name.
    WriteFile(Root() / "strata.csv", kStrataHeader + kFullName + ",0," + kFullChineseName + ",,1000,10\n" +
                                         otherName + ",0," + otherChineseName + ",,1010,10\n" + otherName +
                                         ",1," + kFullChineseName + "," + otherChineseName + ",1010,5\n");
    std::ostringstream warnings;
    orqlog::Project loaded(Root(), orqlog::TextEncoding::Utf8, orqlog::LogCurves::Skip,
                           orqlog::ProjectAccess::Read, warnings);
    CWellDataManager& database = loaded.Database();
    // Two wells and two grade-0 strata show that no pair merged. A field one byte short would
    // leave one of each.
    ASSERT_EQ(database.GetWellPosition()->GetDataCount(), 2);
    EXPECT_EQ(database.GetStratumCount(0), 2);
    ASSERT_EQ(database.GetStratumCount(1), 1);
    // The one grade-1 stratum's parent must be index 1, the second grade-0 name. If the names had
    // merged, only index 0 would exist.
    EXPECT_EQ(database.GetParentIndexOfStratum(1, 0), 1);
    EXPECT_EQ(database.GetWellPosition()->GetName(1).str(), otherName);
    // 1000 appears only on the first well's row and 1010 only on the second well's rows, so each
    // top read back shows which row landed where.
    const double tops[] = {database.GetWellStratum(0, 0)->GetData(0)->GetTopDepth(),
                           database.GetWellStratum(0, 1)->GetData(1)->GetTopDepth(),
                           database.GetWellStratum(1, 1)->GetData(0)->GetTopDepth()};
    EXPECT_EQ(tops[0], 1000);
    EXPECT_EQ(tops[1], 1010);
    EXPECT_EQ(tops[2], 1010);
}

TEST(ProjectCommandErrorsTest, MissingFolderAndUnknownCommand)
{
    // A folder that does not exist is a project fault (status 1). An unknown command, a missing
    // project argument or an unknown option is a usage fault (status 2), and --help succeeds.
    const Outcome missing = RunOrqlog({"info", "/nonexistent/project"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("/nonexistent/project: no such project folder"), std::string::npos)
        << missing.err;
    EXPECT_EQ(RunOrqlog({"nonsense"}).status, 2);
    EXPECT_EQ(RunOrqlog({"info"}).status, 2);
    EXPECT_EQ(RunOrqlog({"info", "a", "--bogus"}).status, 2);
    const Outcome help = RunOrqlog({"info", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: orqlog info PROJECT"), std::string::npos);
}

TEST(ProjectCommandErrorsTest, EveryCommandHasHelp)
{
    // Runs over the command table itself, so any command added to it must answer --help with a
    // usage line that starts with its own name.
    for (const orqlog::Command& command : orqlog::Commands()) {
        const Outcome help = RunOrqlog({command.name, "--help"});
        EXPECT_EQ(help.status, 0) << command.name;
        EXPECT_NE(help.out.find("usage: orqlog " + command.name), std::string::npos) << command.name;
    }
}

}  // namespace

namespace {

// A minimal LAS 2.0 file with one GR curve whose samples rise and fall once between 1000 and
// 1002 m; depth unit and well name as given.
std::string LasText(const std::string& well, const std::string& depthUnit, double step)
{
    // Eleven rows at depths 1000 + i × step. With step 0.25 they run from 1000 to 1002.5, peaking
    // at 50 at 1001. Row 9 holds -999.25, the usual LAS no-value reading, followed by one more
    // real sample.
    LasTextBuilder text = LasTextBuilder().Well(well).Index("DEPT." + depthUnit + " :").Curve("GR.API :");
    const double values[] = {10, 20, 30, 40, 50, 40, 30, 20, 10, -999.25, 10};
    for (int i = 0; i < 11; ++i) text.Row(std::to_string(1000 + i * step) + " " + std::to_string(values[i]));
    return text.Text();
}

class LasProjectTest : public ProjectCommandTest {
protected:
    LasProjectTest() { std::filesystem::create_directories(Root() / "las"); }
};

TEST_F(LasProjectTest, CurvesLoadAndBadFilesAreSkippedWithTheirLine)
{
    WriteFile(Root() / "las" / "a.las", LasText(U8(u8"北1-1"), "M", 0.25));
    // broken.las has a non-numeric reading and no WELL item. stranger.las names a well the project
    // lacks. Both must only be reported while a.las still loads.
    WriteFile(Root() / "las" / "broken.las", LasTextBuilder().Curve("GR.API :").Row("1000 abc").Text());
    WriteFile(Root() / "las" / "stranger.las", LasText("W99", "M", 0.25));

    const Outcome curves = RunOrqlog({"curves", Folder(), U8(u8"北1-1")});
    ASSERT_EQ(curves.status, 0) << curves.err;
    // The range runs to 1002.5, the last row's depth, because that row has a real reading after
    // the -999.25 gap.
    EXPECT_NE(curves.out.find("GR       API      1000.000 - 1002.500 m"), std::string::npos) << curves.out;
    EXPECT_NE(curves.err.find("broken.las:10:"), std::string::npos) << curves.err;
    EXPECT_NE(curves.err.find("stranger.las: its WELL item and file name match no well"), std::string::npos)
        << curves.err;

    const Outcome peak = RunOrqlog({"peak", Folder(), U8(u8"北1-1"), "GR", "1000", "1002"});
    ASSERT_EQ(peak.status, 0) << peak.err;
    // 50 is the highest sample between 1000 and 1002.
    EXPECT_NE(peak.out.find(": 50.0000"), std::string::npos) << peak.out;
}

TEST_F(LasProjectTest, FeetBecomeMetres)
{
    // The WELL item is empty, so the file is matched to its well by file name. Its depths are in
    // feet at a 1-foot step: 1000 × 0.3048 = 304.8 and 1010 × 0.3048 = 307.848 metres.
    WriteFile(Root() / "las" / U8(u8"北1-1.las"), LasText("", "F", 1.0));
    const Outcome curves = RunOrqlog({"curves", Folder(), U8(u8"北1-1")});
    ASSERT_EQ(curves.status, 0) << curves.err;
    EXPECT_NE(curves.out.find("304.800 - 307.848 m"), std::string::npos) << curves.out;
}

TEST_F(LasProjectTest, PeakNamesTheCurveInAnyCaseAndPrintsItsUnit)
{
    WriteFile(Root() / "las" / "a.las", LasText(U8(u8"北1-1"), "M", 0.25));
    // The requested name's case may differ from the file's, but the output always prints the
    // curve's own name, GR.
    for (const char* name : {"GR", "gr", "Gr"}) {
        const Outcome peak = RunOrqlog({"peak", Folder(), U8(u8"北1-1"), name, "1000", "1002"});
        ASSERT_EQ(peak.status, 0) << peak.err;
        EXPECT_EQ(peak.out, U8(u8"peak average of GR in 北1-1 from 1000.000 to 1002.000 m: 50.0000 API\n"));
    }
}

TEST_F(LasProjectTest, PeakRefusesWhatIsNotThere)
{
    WriteFile(Root() / "las" / "a.las", LasText(U8(u8"北1-1"), "M", 0.25));
    // An unknown well, unknown curve or empty depth range is a project fault (status 1). "10OO"
    // uses letter O and fails argument parsing (status 2). No case may print to standard output.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string expected;
    } cases[] = {
        {{"peak", Folder(), "W9", "GR", "1000", "1001"}, 1, "the project has no well \"W9\""},
        {{"peak", Folder(), U8(u8"北1-1"), "RT", "1000", "1001"},
         1,
         U8(u8"well 北1-1 has no curve \"RT\"; its curves are GR\n")},
        {{"peak", Folder(), U8(u8"北1-1"), "GR", "2000", "2001"},
         1,
         U8(u8"no peak average of GR in 北1-1 from 2000.000 to 2001.000 m: the curve has no readings there")},
        {{"peak", Folder(), U8(u8"北1-1"), "GR", "10OO", "1001"}, 2, "TOP: \"10OO\" is not a number"},
    };
    for (const auto& c : cases) {
        const Outcome result = RunOrqlog(c.args);
        EXPECT_EQ(result.status, c.status) << c.expected;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

// The step is the file's depth step: a missing reading leaves a double gap that would shift a
// mean spacing.
TEST_F(LasProjectTest, CurvesShowTheFilesDepthStep)
{
    // GR has readings at every row, from 1000 to 1001.125. SP starts at 1000.375 because its first
    // two readings are -999.25. Averaged, GR's rows would give (1001.125 − 1000) / 5 = 0.225, so
    // the expected step of 0.125 shows the file's step is reported, not the mean.
    WriteFile(Root() / "las" / "a.las", LasTextBuilder()
                                            .Well(U8(u8"北1-1"))
                                            .Curves({"GR.API :", "SP.MV :"})
                                            .Row("1000 1 -999.25")
                                            .Row("1000.125 2 -999.25")
                                            .Row("1000.375 3 5")
                                            .Row("1000.5 4 6")
                                            .Row("1000.625 5 7")
                                            .Row("1001.125 6 8")
                                            .Text());
    const Outcome curves = RunOrqlog({"curves", Folder(), U8(u8"北1-1")});
    ASSERT_EQ(curves.status, 0) << curves.err;
    EXPECT_EQ(curves.out, U8(u8"well 北1-1: 2 curves\n"
                             u8"  GR       API      1000.000 - 1001.125 m, step 0.125\n"
                             u8"  SP       MV       1000.375 - 1001.125 m, step 0.125\n"));
}

}  // namespace
