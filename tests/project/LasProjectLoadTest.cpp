#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandLine.h"
#include "project/LasLoader.h"
#include "support/LasTextBuilder.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace orqlog::test {
namespace {

// One GR curve of two samples of the same value; the WELL item on line 6 when there is a name.
std::string GrFile(const std::string& well, int value)
{
    const std::string shown = std::to_string(value);
    return LasTextBuilder().Well(well).Curve("GR.API :").Row("1000 " + shown).Row("1000.5 " + shown).Text();
}

const std::string kNorth = U8(u8"北1-1");

using Samples = std::vector<std::pair<double, double>>;

// A las/ folder beside two wells, 北1-1 and W2, loaded straight into a database.
class LasFolderTest : public ::testing::Test {
protected:
    LasFolderTest() : project(false)
    {
        std::filesystem::create_directories(Folder());
        CWellFieldBuilder(database).Well("北1-1", 0, 0).Well("W2", 10, 0);
    }

    std::filesystem::path Folder() const { return project.Root() / "las"; }
    std::string At(const char* name) const { return (Folder() / name).string(); }

    // The warnings of the load.
    std::string Load(TextEncoding encoding = TextEncoding::Utf8)
    {
        std::ostringstream warnings;
        LoadLasFolder(Folder(), encoding, database, warnings);
        return warnings.str();
    }

    // A curve's (depth, value) samples as the well log holds them; none without the curve.
    Samples Stored(const char* well, const char* curve)
    {
        Samples samples;
        CWellLog* log = database.GetWellLog(well);
        CWellLogColumn* column = log ? log->GetColumn(curve) : nullptr;
        for (int i = 0; column && i < column->GetDataCount(); ++i) {
            samples.emplace_back(column->GetDepth(i), column->GetValue(i));
        }
        return samples;
    }

    int CurveCount(const char* well)
    {
        CWellLog* log = database.GetWellLog(well);
        return log ? log->GetColumnCount() : 0;
    }

    ScratchProject project;
    CWellDataManager database;
};

TEST_F(LasFolderTest, AWellTakesTheCurvesOfItsFirstFileByName)
{
    // Written in another order than their names sort in; the file-name match counts as well.
    WriteFile(Folder() / U8(u8"北1-1.las"), GrFile("", 3));
    WriteFile(Folder() / "b.las", GrFile(kNorth, 2));
    WriteFile(Folder() / "a.las", GrFile(kNorth, 1));
    WriteFile(Folder() / "w2.las", GrFile("", 4));

    const std::string warnings = Load();
    EXPECT_EQ(Stored("北1-1", "GR"), (Samples{{1000, 1}, {1000.5, 1}}));
    EXPECT_EQ(Stored("W2", "GR"), (Samples{{1000, 4}, {1000.5, 4}}));
    EXPECT_EQ(warnings, "orqlog: " + At("b.las") + ": well \"" + kNorth + "\" already has curves from " +
                            At("a.las") + " (file skipped)\n" + "orqlog: " + At(U8(u8"北1-1.las").c_str()) +
                            ": well \"" + kNorth + "\" already has curves from " + At("a.las") +
                            " (file skipped)\n");
}

TEST_F(LasFolderTest, AFileThatIsSkippedClaimsNoWell)
{
    WriteFile(Folder() / "a.las",
              LasTextBuilder().Well(kNorth).Curve("GR.API :").Row("1000 1").Row("1000 1").Text());
    WriteFile(Folder() / "b.las", GrFile(kNorth, 2));
    EXPECT_EQ(Load(), "orqlog: " + At("a.las") +
                          ":12: depth 1000 repeats that of line 11; each row needs its own depth" +
                          " (file skipped)\n");
    EXPECT_EQ(Stored("北1-1", "GR"), (Samples{{1000, 2}, {1000.5, 2}}));
}

// Two curves of a file that would fill one column of the well log.
struct SameColumnCase {
    const char* name;
    std::string first;
    std::string second;
    std::string message;
};

void PrintTo(const SameColumnCase& c, std::ostream* os) { *os << c.name; }

class SameColumnTest : public LasFolderTest, public ::testing::WithParamInterface<SameColumnCase> {};

TEST_P(SameColumnTest, RefusesTheFileAtTheSecondCurve)
{
    const SameColumnCase& c = GetParam();
    WriteFile(Folder() / "a.las", LasTextBuilder()
                                      .Well(kNorth)
                                      .Curves({c.first + ".API :", c.second + ".API :"})
                                      .Row("1000 1 2")
                                      .Text());
    WriteFile(Folder() / "w2.las", GrFile("", 4));
    EXPECT_EQ(Load(), "orqlog: " + At("a.las") + ":10: " + c.message + " (file skipped)\n");
    EXPECT_EQ(CurveCount("北1-1"), 0);
    EXPECT_EQ(CurveCount("W2"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, SameColumnTest,
    ::testing::Values(
        SameColumnCase{"SameMnemonic", "GR", "GR", "curve 'GR' is listed twice; the first is at line 9"},
        // 北 in UTF-8, then in GBK: the second is no UTF-8 and keeps its bytes, which
        // are what the first becomes in the well log.
        // A name that is not in the project's encoding cannot become a column's name.
        SameColumnCase{"NotInTheProjectsEncoding", U8(u8"北"), "\xB1\xB1",
                       "curve name '\xEF\xBF\xBD\xEF\xBF\xBD': the line is not valid UTF-8 (for GBK "
                       "files give --encoding gbk)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LasFolderTest, EntriesThatAreNoReadableFilesAreSkippedOneByOne)
{
    WriteFile(Folder() / U8(u8"北1-1.las"), GrFile("", 1));
    WriteFile(project.Root() / "w2-curves.txt", GrFile("", 2));
    std::filesystem::create_symlink("../w2-curves.txt", Folder() / "W2.las");  // a link to a file loads
    std::filesystem::create_directory(Folder() / "folder.las");
    std::filesystem::create_symlink("nowhere.las", Folder() / "gone.las");
    std::filesystem::create_symlink("loop.las", Folder() / "loop.las");
    WriteFile(Folder() / "notes.txt", "not a LAS file");

    const std::string warnings = Load();
    EXPECT_EQ(Stored("北1-1", "GR"), (Samples{{1000, 1}, {1000.5, 1}}));
    EXPECT_EQ(Stored("W2", "GR"), (Samples{{1000, 2}, {1000.5, 2}}));
    EXPECT_NE(warnings.find("orqlog: " + At("folder.las") + ": not a regular file (file skipped)\n"),
              std::string::npos)
        << warnings;
    for (const char* link : {"gone.las", "loop.las"}) {
        const std::string start = "orqlog: " + At(link) + ": cannot read the file: ";
        const std::size_t at = warnings.find(start);
        ASSERT_NE(at, std::string::npos) << warnings;
        EXPECT_NE(warnings.find(" (file skipped)\n", at), std::string::npos) << warnings;
    }
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 3) << warnings;
}

TEST_F(LasFolderTest, AFolderThatCannotBeListedGivesOneWarning)
{
    WriteFile(project.Root() / "plain.las", GrFile(kNorth, 1));
    for (const std::filesystem::path& folder : {project.Root() / "plain.las", project.Root() / "missing"}) {
        std::ostringstream stream;
        LoadLasFolder(folder, TextEncoding::Utf8, database, stream);
        const std::string warnings = stream.str();
        EXPECT_EQ(warnings.rfind("orqlog: " + folder.string() + ": cannot read the folder: ", 0), 0u)
            << warnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
        EXPECT_NE(warnings.find("; no LAS file loaded (file skipped)"), std::string::npos) << warnings;
    }
    EXPECT_EQ(CurveCount("北1-1"), 0);
}

TEST_F(LasFolderTest, FileNamesAreUtf8WhateverTheProjectEncoding)
{
    // "北" in GBK is 0xB1 0xB1; a name in GBK bytes is taken in a GBK project as well. Each case
    // loads other values into the same well, so a file that matched nothing leaves the last.
    const struct {
        const char* name;
        std::string fileName;
        TextEncoding encoding;
        int value;
    } cases[] = {
        {"Utf8NameUtf8Project", kNorth + ".las", TextEncoding::Utf8, 1},
        {"Utf8NameGbkProject", kNorth + ".las", TextEncoding::Gbk, 2},
        {"GbkNameGbkProject",
         "\xB1\xB1"
         "1-1.las",
         TextEncoding::Gbk, 3},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directory(Folder());
        WriteFile(Folder() / c.fileName, GrFile("", c.value));
        EXPECT_EQ(Load(c.encoding), "") << c.name;
        EXPECT_EQ(Stored("北1-1", "GR"), (Samples{{1000, c.value}, {1000.5, c.value}})) << c.name;
    }
}

TEST_F(LasFolderTest, FallingDepthsLoadLikeTheSameRowsRising)
{
    // Two wells, the same readings: one file from the bottom up (a negative STEP), one from the
    // top down; many rows, as a file logged upward has them, and now and then a NULL reading.
    constexpr int kRows = 20000;
    const auto reading = [](int row) {
        return row % 13 == 5 ? std::string("-999.25") : std::to_string(row % 97);
    };
    LasTextBuilder rising = LasTextBuilder().Curve("GR.API :");
    LasTextBuilder falling = LasTextBuilder().Curve("GR.API :");
    for (int i = 0; i < kRows; ++i) {
        const double depth = 1000 + i * 0.125;
        rising.Row(std::to_string(depth) + " " + reading(i));
        const double fallingDepth = 1000 + (kRows - 1 - i) * 0.125;
        falling.Row(std::to_string(fallingDepth) + " " + reading(kRows - 1 - i));
    }
    WriteFile(Folder() / "w2.las", rising.Text());
    WriteFile(Folder() / U8(u8"北1-1.las"), falling.Text());
    EXPECT_EQ(Load(), "");
    const Samples fromFalling = Stored("北1-1", "GR");
    ASSERT_EQ(fromFalling.size(), static_cast<std::size_t>(kRows - (kRows + 7) / 13));
    EXPECT_EQ(fromFalling.front(), std::make_pair(1000.0, 0.0));
    EXPECT_EQ(fromFalling[5], std::make_pair(1000.75, 6.0));  // 1000.625 was NULL
    EXPECT_EQ(fromFalling, Stored("W2", "GR"));
}

TEST_F(LasFolderTest, AFileWithoutRowsIsSkipped)
{
    WriteFile(Folder() / "a.las",
              LasTextBuilder().Well(kNorth).Curve("GR.API :").Row("# logged nothing").Text());
    EXPECT_EQ(Load(), "orqlog: " + At("a.las") + ":10: the ~A section holds no data rows (file skipped)\n");
    EXPECT_EQ(CurveCount("北1-1"), 0);
}

// The whole command over a project folder, as a person runs it.
class LasCommandTest : public ::testing::Test {
protected:
    LasCommandTest() : project(false)
    {
        WriteFile(project.Root() / "wells.csv", "name,x,y,z\n" + kNorth + ",0,0,0\n");
        std::filesystem::create_directories(project.Root() / "las");
    }

    int Command(const std::vector<std::string>& arguments, std::string& out, std::string& err)
    {
        std::ostringstream outStream;
        std::ostringstream errStream;
        const int status = orqlog::Run(arguments, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return status;
    }

    int Curves(std::string& out, std::string& err)
    {
        return Command({"curves", project.Root().string(), kNorth}, out, err);
    }

    ScratchProject project;
};

TEST_F(LasCommandTest, CurvesSurvivesALinkLoopAndShowsCurvesWithoutSamples)
{
    std::filesystem::create_symlink("loop.las", project.Root() / "las" / "loop.las");
    WriteFile(project.Root() / "las" / "a.las", LasTextBuilder()
                                                    .Well(kNorth)
                                                    .Curves({"GR.API :", "SP.MV :"})
                                                    .Row("1000 -999.25 5")
                                                    .Row("1000.5 -999.25 6")
                                                    .Text());
    std::string out;
    std::string err;
    ASSERT_EQ(Curves(out, err), 0) << err;
    EXPECT_NE(err.find("loop.las: cannot read the file: "), std::string::npos) << err;
    EXPECT_NE(out.find("  GR       API      no samples\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  SP       MV       1000.000 - 1000.500 m, step 0.500\n"), std::string::npos) << out;
}

TEST_F(LasCommandTest, ProjectEntriesThatAreLinkLoopsAreReportedNotThrown)
{
    // las/ itself a loop: a warning, and the project loads without curves.
    std::filesystem::remove(project.Root() / "las");
    std::filesystem::create_symlink("las", project.Root() / "las");
    std::string out;
    std::string err;
    ASSERT_EQ(Curves(out, err), 0) << err;
    EXPECT_NE(err.find("las: cannot read the folder: "), std::string::npos) << err;
    EXPECT_NE(out.find("0 curves"), std::string::npos) << out;

    // strata.csv a loop: the table cannot be read, which is the project's fault.
    std::filesystem::create_symlink("strata.csv", project.Root() / "strata.csv");
    EXPECT_EQ(Curves(out, err), 1);
    EXPECT_NE(err.find("strata.csv: cannot open the file"), std::string::npos) << err;
}

TEST_F(LasCommandTest, OnlyCommandsThatUseCurvesOpenTheLasFolder)
{
    // Entries the LAS loader warns about, so a command that opened las/ would say so.
    std::filesystem::create_symlink("loop.las", project.Root() / "las" / "loop.las");
    WriteFile(project.Root() / "las" / "a.las",
              LasTextBuilder().Well(kNorth).Curve("GR.API :").Row("# logged nothing").Text());
    const std::string root = project.Root().string();
    const struct {
        std::vector<std::string> arguments;
        bool readsCurves;
    } cases[] = {
        {{"grades", root}, false},
        {{"sand-groups", root}, false},
        {{"info", root}, true},
        {{"curves", root, kNorth}, true},
        {{"peak", root, kNorth, "GR", "1000", "1001"}, true},
    };
    for (const auto& c : cases) {
        std::string out;
        std::string err;
        Command(c.arguments, out, err);
        const bool warned =
            err.find("loop.las") != std::string::npos && err.find("a.las") != std::string::npos;
        EXPECT_EQ(warned, c.readsCurves) << c.arguments[0] << ": " << err;
    }
}

}  // namespace
}  // namespace orqlog::test
