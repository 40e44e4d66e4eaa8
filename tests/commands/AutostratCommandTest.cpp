#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::Contains;
using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Two standard wells 100 m either side of a compare well, one unit each side of a comma in its
// name, and a far well that is not touched. Two grades: the oil group is rebuilt from its units.
class AutostratCommandTest : public ::testing::Test {
protected:
    AutostratCommandTest() : m_project(false)
    {
        std::ofstream(m_project.Root() / "wells.csv")
            << U8(u8"name,x,y,z\nS1,0,0,150\nS2,200,0,150\nC,100,0,150\nFAR,5000,0,150\n");
        std::ofstream(m_project.Root() / "strata.csv")
            << U8(u8"well,grade,stratum,parent,top,thickness\n"
                  u8"S1,0,萨一,,1000,20\nS1,1,\"萨一,1\",萨一,1000,8\nS1,1,萨一2,萨一,1008,12\n"
                  u8"S2,0,萨一,,1010,20\nS2,1,\"萨一,1\",萨一,1010,8\nS2,1,萨一2,萨一,1020,12\n"
                  u8"C,0,萨一,,890,20\nC,1,\"萨一,1\",萨一,900.5,8\n"
                  u8"FAR,1,萨一2,萨一,1300.25,5\n");
    }

    Outcome Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"autostrat", m_project.Root().string()});
        return RunOrqlog(args);
    }
    std::string Strata() const { return Bytes(m_project.Root() / "strata.csv"); }

    ScratchProject m_project;
};

TEST_F(AutostratCommandTest, WritesTheEstimatesIntoStrataAndSavesTheLists)
{
    const Outcome run = Run({"--standard", "S1,S2", "--compare", "C"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, U8(u8"automatic stratification of grade 1 (二级, 2 strata) from 2 standard wells\n"
                          u8"  C: 2 tops written\n"));
    // Grade by grade, stratum by stratum, so the catalogue reads back in its order; the far well's
    // row is kept, the compare well's oil group is rebuilt from its units.
    EXPECT_EQ(Strata(), U8(u8"well,grade,stratum,parent,top,thickness\n"
                           u8"S1,0,萨一,,1000,20\n"
                           u8"S2,0,萨一,,1010,20\n"
                           u8"C,0,萨一,,1005,9\n"
                           u8"S1,1,\"萨一,1\",萨一,1000,8\n"
                           u8"S2,1,\"萨一,1\",萨一,1010,8\n"
                           u8"C,1,\"萨一,1\",萨一,1005,9\n"
                           u8"S1,1,萨一2,萨一,1008,12\n"
                           u8"S2,1,萨一2,萨一,1020,12\n"
                           u8"C,1,萨一2,萨一,1014,0\n"
                           u8"FAR,1,萨一2,萨一,1300.25,5\n"));
    EXPECT_TRUE(std::filesystem::exists(m_project.Root() / "Log" / "Sys" / "AutoManager.cfg"));

    // The rewritten table opens again and the next run starts from the saved lists.
    const Outcome again = Run({"--standard", "S1,S2", "--compare-rest"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(Contains(again.out, "  C: 2 tops written\n  FAR: 0 tops written\n")) << again.out;
}

// Plain literals compile to GBK, the tables' encoding here.
TEST(AutostratGbkProjectTest, RewritesTheTableInTheProjectsEncoding)
{
    ScratchProject project(false);
    std::ofstream(project.Root() / "wells.csv") << "name,x,y,z\n甲1,0,0,150\n甲2,200,0,150\n乙,100,0,150\n";
    std::ofstream(project.Root() / "strata.csv")
        << "well,grade,stratum,parent,top,thickness\n"
           "甲1,0,萨一,,1000,20\n甲2,0,萨一,,1010,20\n乙,0,萨一,,900,20\n";
    const Outcome run = RunOrqlog({"autostrat", project.Root().string(), "--encoding", "gbk", "--standard",
                                   U8(u8"甲1,甲2"), "--compare", U8(u8"乙")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Bytes(project.Root() / "strata.csv"),
              "well,grade,stratum,parent,top,thickness\n甲1,0,萨一,,1000,20\n甲2,0,萨一,,1010,20\n乙,0,萨一,,"
              "1005,0\n");
}

TEST_F(AutostratCommandTest, ARefusedCalculationLeavesTheProjectAsItWas)
{
    const std::string before = Strata();
    const Outcome run = Run({"--standard", "S1", "--compare", "C"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, U8(u8"至少选择2口标准井"))) << run.err;
    EXPECT_EQ(Strata(), before);
    // The change took the project's lock, and wrote nothing else.
    std::vector<std::string> settings;
    for (const auto& entry : std::filesystem::directory_iterator(m_project.Root() / "Log" / "Sys"))
        settings.push_back(entry.path().filename().string());
    EXPECT_EQ(settings, std::vector<std::string>{"project.lock"});
}

TEST_F(AutostratCommandTest, WrongListsAreUsageErrors)
{
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--compare", "C"}, "--standard: is required"},
        {{"--standard", "S1,S2"}, "--compare: give either"},
        {{"--standard", "S1,S2", "--compare", "C", "--compare-rest"}, "--compare: give either"},
        {{"--standard", "S1,,S2", "--compare", "C"}, "--standard: has an empty well name"},
        {{"--standard", "S1,S2,S1", "--compare", "C"}, "--standard: names well \"S1\" twice"},
    };
    for (const auto& c : cases) {
        const Outcome run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
}

}  // namespace
