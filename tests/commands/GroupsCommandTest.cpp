#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::Contains;
using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;
using orqlog::test::WriteFile;

namespace fs = std::filesystem;

// A copy of the example project, whose settings pick wells in two of its three groups.
class GroupsCommandTest : public ::testing::Test {
protected:
    GroupsCommandTest() : m_project(false)
    {
        fs::copy(fs::path(ORQ_SOURCE_DIR) / "examples" / "north-field", m_project.Root(),
                 fs::copy_options::recursive);
    }

    Outcome Run(const std::string& command, const std::vector<std::string>& more = {}) const
    {
        std::vector<std::string> args = {command, m_project.Root().string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunOrqlog(args);
    }

    std::map<std::string, std::string> SettingsFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(m_project.Root() / "Log" / "Sys")) {
            if (!entry.is_regular_file() || entry.path().filename() == "project.lock") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    }

    ScratchProject m_project;
};

TEST_F(GroupsCommandTest, ShowingTheGroupsWritesNothing)
{
    const auto before = SettingsFiles();
    const Outcome shown = Run("groups");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, Run("show", {"groups"}).out);
    EXPECT_EQ(SettingsFiles(), before);
}

// After groups.csv lost a group and a picked well, --check keeps the picks still in their groups,
// drops the rest, brings in the group the settings lacked, and saves what it prints.
TEST_F(GroupsCommandTest, CheckMirrorsGroupsCsvAndSavesIt)
{
    WriteFile(m_project.Root() / "groups.csv", U8(u8"group,well\n"
                                                  u8"构造高点井组,北3-3\n"
                                                  u8"北2东西剖面,北2-1\n"
                                                  u8"北2东西剖面,北2-2\n"
                                                  u8"北2东西剖面,北2-3\n"));
    const Outcome checked = Run("groups", {"--check"});
    ASSERT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(
        checked.out,
        U8(u8"well groups (group, its wells not picked; picked, in the order picked; first well, angle, "
           u8"well distance)\n"
           u8"  北2东西剖面  not picked: 北2-1, 北2-3; picked: 北2-2; first well 北2-2, angle 135, "
           u8"distance 200\n"
           u8"  构造高点井组  not picked: 北3-3; picked: none; first well none, angle 150, distance 200\n"
           u8"all wells, shown as 所有井 (in use)  picked: 北1-1, 北6-6; first well 北1-1, angle 150, "
           u8"distance 200\n"));
    EXPECT_EQ(Run("show", {"groups"}).out, checked.out);
}

TEST_F(GroupsCommandTest, CheckOfABadTableChangesNothing)
{
    const auto before = SettingsFiles();
    std::ofstream(m_project.Root() / "groups.csv", std::ios::app) << U8(u8",北1-1\n");
    const Outcome refused = Run("groups", {"--check"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Contains(refused.err, "groups.csv:18: the group name is empty")) << refused.err;
    EXPECT_EQ(SettingsFiles(), before);
}

// A folder in the group file's place is damage the check must not save over: nothing is written.
TEST_F(GroupsCommandTest, CheckThatCannotSaveTheGroupsIsRefusedAndChangesNothing)
{
    const fs::path groupData = m_project.Root() / "Log" / "Sys" / "GroupData.cfg";
    fs::remove(groupData);
    fs::create_directory(groupData);
    const auto before = SettingsFiles();
    const Outcome refused = Run("groups", {"--check"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Contains(refused.err, "damaged settings: GroupData.cfg is not a regular file"))
        << refused.err;
    EXPECT_EQ(SettingsFiles(), before);
}

}  // namespace
