#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reliability/OrqlogProcess.h"
#include "support/ScratchProject.h"

namespace {

using orqlog::test::OrqlogProcess;
using orqlog::test::RunToEnd;

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Two people change one project at the same moment: one the grade levels, the other the sand
// groups. Both settings live partly in one file, so without the project lock one save would
// carry back what the other replaced. Whatever the timing, a change that reported success is
// in the project, and one that failed is not mistaken for success.
TEST(ConcurrentChangesTest, EveryChangeThatSucceededIsInTheProject)
{
    ScratchProject project(false);
    std::filesystem::copy(std::filesystem::path(ORQ_SOURCE_DIR) / "examples" / "north-field", project.Root(),
                          std::filesystem::copy_options::recursive);
    const std::string root = project.Root().string();
    const std::vector<std::string> units = {U8(u8"单元=二级"), U8(u8"单元=三级")};
    const std::vector<std::vector<std::string>> sandGroups = {{U8(u8"萨一1")},
                                                              {U8(u8"葡一2"), U8(u8"萨一1")}};

    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> grades = {
            "grades", root, "--set", U8(u8"油组=一级"), U8(u8"小层=二级"), units[round % 2]};
        std::vector<std::string> sand = {"sand-groups", root, "--grade", "1", "--set"};
        for (const std::string& name : sandGroups[(round / 2) % 2]) sand.push_back(name);

        OrqlogProcess first(round % 2 ? grades : sand);
        OrqlogProcess second(round % 2 ? sand : grades);
        const int firstStatus = first.Wait();
        const int secondStatus = second.Wait();
        const OrqlogProcess& gradesRun = round % 2 ? first : second;
        const OrqlogProcess& sandRun = round % 2 ? second : first;
        const int gradesStatus = round % 2 ? firstStatus : secondStatus;
        const int sandStatus = round % 2 ? secondStatus : firstStatus;

        // Each waits for the other within the lock's bounded wait, so both succeed here.
        EXPECT_EQ(gradesStatus, 0) << "round " << round << ": " << gradesRun.Err();
        EXPECT_EQ(sandStatus, 0) << "round " << round << ": " << sandRun.Err();
        if (gradesStatus == 0) {
            EXPECT_EQ(RunToEnd({"grades", root}).out, gradesRun.Out()) << "round " << round;
        }
        if (sandStatus == 0) {
            EXPECT_EQ(RunToEnd({"sand-groups", root}).out, sandRun.Out()) << "round " << round;
        }
    }
}

}  // namespace
