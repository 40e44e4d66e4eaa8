/*
 * Tests the commands that show and change a project's settings files under Log/Sys: `grades` for
 * unit-kind levels, `sand-groups` for ticked strata, and the project-free `demo`. The fixture
 * writes a project with two oil groups and four sub-layers but no settings folder. Each change is
 * checked by a later run that rereads the saved files. HasSettings and SettingsFiles inspect
 * Log/Sys while ignoring project.lock. Refused arguments, dialog refusals and damaged files must
 * leave those bytes as they were, and damaged ones are replaced only with --force.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "commands/CommandLine.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::Contains;
using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;

// A small project without a settings folder: two oil groups, four sub-layers.
class SettingsCommandsTest : public ::testing::Test {
protected:
    SettingsCommandsTest() : m_project(false)
    {
        // 北1-2 has only the grade-1 stratum 萨二2, so the grade-1 strata span both wells.
        std::ofstream(m_project.Root() / "wells.csv")
            << U8(u8"name,x,y,z\n北1-1,100,200,150\n北1-2,110,210,151\n");
        std::ofstream(m_project.Root() / "strata.csv")
            << U8(u8"well,grade,stratum,parent,top,thickness\n"
                  u8"北1-1,0,萨一,,1000,20\n"
                  u8"北1-1,0,萨二,,1020,20\n"
                  u8"北1-1,1,萨一1,萨一,1000,8\n"
                  u8"北1-1,1,萨一2,萨一,1008,12\n"
                  u8"北1-1,1,萨二1,萨二,1020,10\n"
                  u8"北1-2,1,萨二2,萨二,1030,10\n");
    }

    Outcome Run(std::vector<std::string> args)
    {
        // The project root goes after the command name, so callers pass the command first, then
        // its options.
        args.insert(args.begin() + 1, m_project.Root().string());
        return RunOrqlog(args);
    }
    // Whether anything but the project lock, which a change takes before it loads, was written.
    bool HasSettings() const
    {
        // The error_code overload ends the loop at once when Log/Sys does not exist, rather than
        // throwing, which counts as no settings.
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(m_project.Root() / "Log" / "Sys", error)) {
            if (entry.path().filename() != "project.lock") return true;
        }
        return false;
    }
    // Every settings file with its bytes.
    std::map<std::string, std::string> SettingsFiles() const
    {
        std::map<std::string, std::string> files;
        // This overload throws if Log/Sys is missing, so it is only called after a save.
        // Non-regular entries, such as a folder in a file's place, are left out of the map.
        for (const auto& entry : std::filesystem::directory_iterator(m_project.Root() / "Log" / "Sys")) {
            if (!entry.is_regular_file() || entry.path().filename() == "project.lock") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    }

    ScratchProject m_project;
};

TEST_F(SettingsCommandsTest, GradesShowsTheLevelsAndTheRootsGrades)
{
    // Showing the grades must write nothing, not even a settings folder.
    const Outcome shown = Run({"grades"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_TRUE(Contains(
        shown.out, U8(u8"  0  油组  一级  grade 0\n  1  小层  二级  grade 1\n  2  单元  三级  grade 2\n")))
        << shown.out;
    EXPECT_TRUE(Contains(shown.out, "root grades: oil group 0, sub-layer 1, unit 2")) << shown.out;
    EXPECT_FALSE(HasSettings());
}

TEST_F(SettingsCommandsTest, GradesSetConfirmsTheDialogAndTheChangeLasts)
{
    // Unit kinds may be given in any order. 单元=五级 puts units at grade 4, and that choice, along
    // with 小层=三级 (grade 2), is read back by the next run.
    const Outcome changed = Run({"grades", "--set", U8(u8"单元=五级"), U8(u8"小层=三级"), U8(u8"油组=一级")});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_TRUE(Contains(changed.out, U8(u8"  2  单元  五级  grade 4\n"))) << changed.out;
    EXPECT_TRUE(std::filesystem::exists(m_project.SettingsFile("GradeManager.cfg")));

    const Outcome reopened = Run({"grades"});
    EXPECT_TRUE(Contains(reopened.out, U8(u8"  1  小层  三级  grade 2\n"))) << reopened.out;
    EXPECT_TRUE(Contains(reopened.out, "root grades: oil group 0, sub-layer 2, unit 4")) << reopened.out;
}

TEST_F(SettingsCommandsTest, GradesRefusedByTheDialogPrintsItsMessageAndSavesNothing)
{
    // An oil group at 二级 below a sub-layer at 一级 is refused by the dialog. The whole error text,
    // including the Log/Sys path prefix, must match exactly.
    const Outcome refused = Run({"grades", "--set", U8(u8"油组=二级"), U8(u8"小层=一级")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "orqlog: " + (m_project.Root() / "Log" / "Sys").string() +
                  U8(u8": the grade levels were not changed: the dialog says "
                     u8"油组级别必须小于等于小层，小层级别必须小于等于单元，请重新设置对应关系！\n"));
    EXPECT_FALSE(HasSettings());
}

// A malformed --set is a usage error (2); a unit kind or level the dialog does not offer is
// refused by the project (1).
TEST_F(SettingsCommandsTest, BadGradeArgumentsAreRefused)
{
    struct Case {
        std::string argument;
        int status;
        std::string message;
    };
    const std::string project = "orqlog: " + m_project.Root().string() + ": ";
    // An unknown unit kind or level is refused by the project with status 1. Text that is not
    // UNIT=LEVEL, or that is not valid UTF-8, is a usage error with status 2.
    const Case cases[] = {
        {U8(u8"砂组=一级"), 1,
         project + U8(u8"unknown unit kind \"砂组\"; the project has 油组, 小层, 单元")},
        {U8(u8"油组=六级"), 1,
         project + U8(u8"unknown level \"六级\"; the levels are 一级, 二级, 三级, 四级, 五级")},
        {U8(u8"油组"), 2, U8(u8"orqlog: --set: \"油组\" is not of the form UNIT=LEVEL")},
        {U8(u8"=一级"), 2, "orqlog: --set: \"" + U8(u8"=一级") + "\" is not of the form UNIT=LEVEL"},
        {"\xB1\xB1=x", 2, "orqlog: --set: \"\xEF\xBF\xBD\xEF\xBF\xBD\" is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        const Outcome result = Run({"grades", "--set", c.argument});
        EXPECT_EQ(result.status, c.status) << c.argument;
        // Only the start of the error is compared, so any text after it is free.
        EXPECT_TRUE(result.err.starts_with(c.message)) << result.err;
        EXPECT_FALSE(HasSettings());
    }
}

TEST_F(SettingsCommandsTest, SandGroupsSetTicksTheNamedStrataAndSaves)
{
    const Outcome shown = Run({"sand-groups"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // With no settings saved, the sand-group grade is 1 and nothing is ticked.
    EXPECT_EQ(shown.out, U8(u8"sand-group grade 1 (二级)\nsand groups: none\n"));

    // Sand groups come in the grid's order, whatever the order of the arguments.
    const Outcome set = Run({"sand-groups", "--set", U8(u8"萨二1"), U8(u8"萨一1"), "--grade", "1"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, U8(u8"sand-group grade 1 (二级)\nsand groups: 萨一1, 萨二1\n"));

    // Setting again ticks exactly the names given; the grade defaults to the current one.
    ASSERT_EQ(Run({"sand-groups", "--set", U8(u8"萨二2")}).status, 0);
    EXPECT_EQ(Run({"sand-groups"}).out, U8(u8"sand-group grade 1 (二级)\nsand groups: 萨二2\n"));

    // Changes the grade to 0 and ticks a grade-0 stratum, and the new grade then lasts without
    // --grade.
    ASSERT_EQ(Run({"sand-groups", "--grade", "0", "--set", U8(u8"萨二")}).status, 0);
    EXPECT_EQ(Run({"sand-groups"}).out, U8(u8"sand-group grade 0 (一级)\nsand groups: 萨二\n"));

    // --none confirms the dialog with nothing ticked, and the empty list lasts.
    ASSERT_EQ(Run({"sand-groups", "--grade", "1", "--none"}).status, 0);
    EXPECT_EQ(Run({"sand-groups"}).out, U8(u8"sand-group grade 1 (二级)\nsand groups: none\n"));
}

// A settings file that cannot be read whole is never saved over without --force: the save
// would replace what is left of it. With --force the damaged file is kept beside the new one; a
// folder in a file's place is no file to keep, and stays refused.
TEST_F(SettingsCommandsTest, DamagedSettingsAreReplacedOnlyWithForceAndThenKeptAside)
{
    // Both saves are needed so that all three settings files in the cases below exist as good
    // files before any is damaged.
    ASSERT_EQ(Run({"sand-groups", "--set", U8(u8"萨一1")}).status, 0);
    ASSERT_EQ(Run({"grades", "--set", U8(u8"单元=三级")}).status, 0);
    struct Case {
        const char* damaged;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"GradeManager.cfg", {"grades", "--set", U8(u8"单元=四级")}},
        {"ORQLogData.cfg", {"grades", "--set", U8(u8"单元=四级")}},
        {"SandGroup.cfg", {"sand-groups", "--set", U8(u8"萨二1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        const std::filesystem::path file = m_project.SettingsFile(c.damaged);
        std::string bytes = SettingsFiles().at(c.damaged);
        // Halving the bytes makes a file that reads as cut short.
        bytes.resize(bytes.size() / 2);
        orqlog::test::WriteFile(file, bytes);
        // Snapshot of every settings file, so that a refused run can be proved to have written
        // nothing.
        const std::map<std::string, std::string> before = SettingsFiles();

        const Outcome refused = Run(c.args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(Contains(refused.err, std::string("damaged settings: ") + c.damaged + " is cut short"))
            << refused.err;
        EXPECT_TRUE(Contains(refused.err, "Give --force")) << refused.err;
        EXPECT_EQ(SettingsFiles(), before);

        std::vector<std::string> forced = c.args;
        forced.push_back("--force");
        const Outcome saved = Run(forced);
        EXPECT_EQ(saved.status, 0) << saved.err;
        std::vector<std::string> keptAside;
        // The forced save keeps exactly one copy named after the damaged file with a ".damaged-"
        // suffix, holding the halved bytes. The copy is removed so that later snapshots hold only
        // the project's own files.
        for (const auto& [name, content] : SettingsFiles()) {
            if (!name.starts_with(std::string(c.damaged) + ".damaged-")) continue;
            keptAside.push_back(name);
            EXPECT_EQ(content, bytes);
            std::filesystem::remove(file.parent_path() / name);
        }
        EXPECT_EQ(keptAside.size(), 1u);
        EXPECT_EQ(Run({"info"}).out.find("damaged"), std::string::npos) << "what was saved reads whole";
    }

    // A folder is put in SandGroup.cfg's place. SettingsFiles leaves it out, so before holds only
    // the other files, and the folder must survive both runs.
    const std::filesystem::path blocked = m_project.SettingsFile("SandGroup.cfg");
    std::filesystem::remove(blocked);
    std::filesystem::create_directories(blocked);
    const std::map<std::string, std::string> before = SettingsFiles();
    for (const bool force : {false, true}) {
        std::vector<std::string> args = {"sand-groups", "--set", U8(u8"萨一1")};
        if (force) args.push_back("--force");
        const Outcome refused = Run(args);
        EXPECT_EQ(refused.status, 1) << force;
        EXPECT_TRUE(Contains(refused.err, "SandGroup.cfg is not a regular file")) << refused.err;
        EXPECT_EQ(SettingsFiles(), before);
        EXPECT_TRUE(std::filesystem::is_directory(blocked));
    }
}

TEST_F(SettingsCommandsTest, BadSandGroupArgumentsAreRefused)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // 萨一 exists only at grade 0 and there are no strata at grade 3; both are project faults with
    // status 1. Grade 5, the trailing "x" in "1x", --grade without --set, and --none with --set
    // are usage errors with status 2.
    const Case cases[] = {
        {{"--grade", "1", "--set", U8(u8"萨一")}, 1, U8(u8"\"萨一\" is not a stratum at grade 1")},
        {{"--grade", "3", "--set", U8(u8"萨一")}, 1, "the project has no strata at grade 3"},
        {{"--grade", "5", "--set", "a"}, 2, "--grade: takes a grade from 0 to 4, not \"5\""},
        {{"--grade", "1x", "--set", "a"}, 2, "--grade: takes a grade from 0 to 4, not \"1x\""},
        {{"--grade", "1"}, 2, "--grade: needs --set"},
        {{"--none", "--set", U8(u8"萨一1")}, 2, "--none: excludes --set"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sand-groups"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome result = Run(args);
        EXPECT_EQ(result.status, c.status) << c.message;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_FALSE(HasSettings());
    }
}

TEST(SettingsDemoTest, DemoConfirmsLevelsAndSandGroupsThroughTheDialogs)
{
    // demo needs no project folder. It drives the dialogs itself, one refused level choice first
    // and then a confirmed one.
    const Outcome demo = RunOrqlog({"demo"});
    ASSERT_EQ(demo.status, 0) << demo.err;
    EXPECT_TRUE(Contains(
        demo.out, U8(u8"levels 二级 / 一级 / 三级: refused, the dialog says 油组级别必须小于等于小层")))
        << demo.out;
    EXPECT_TRUE(Contains(demo.out, U8(u8"levels 一级 / 二级 / 二级: confirmed"))) << demo.out;
    EXPECT_TRUE(Contains(demo.out, "root grades: oil group 0, sub-layer 1, unit 1")) << demo.out;
    EXPECT_TRUE(Contains(demo.out, U8(u8"sand groups: 萨一1, 萨二1"))) << demo.out;
}

}  // namespace
