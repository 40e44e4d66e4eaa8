#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;
using orqlog::test::WriteFile;

// A project without settings: every topic says in words that there is nothing, and showing
// creates no settings folder.
TEST(ShowCommandTest, EmptyManagersSaySo)
{
    const ScratchProject project(false);
    WriteFile(project.Root() / "wells.csv", U8(u8"name,x,y,z\n北1-1,0,0,0\n"));
    const struct {
        const char* topic;
        std::string out;
    } cases[] = {
        {"standard", "standard strata: none\n"},
        {"compare", "compare wells: none\n"},
        {"groups", U8(u8"well groups: none mirrored from the well database\n"
                      u8"all wells, shown as 所有井 (not in use)  picked: none; first well none, angle 150, "
                      u8"distance 200\n")},
    };
    for (const auto& c : cases) {
        const Outcome shown = RunOrqlog({"show", project.Root().string(), c.topic});
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.out, c.out) << c.topic;
        EXPECT_EQ(shown.err, "") << c.topic;
    }
    EXPECT_FALSE(std::filesystem::exists(project.Root() / "Log"));
}

// The topic is checked before the project is opened, so a wrong topic is a usage error even
// for a folder that is no project.
TEST(ShowCommandTest, UnknownTopicIsAUsageErrorBeforeTheProjectIsRead)
{
    const Outcome shown = RunOrqlog({"show", "/nonexistent/project", "strata"});
    EXPECT_EQ(shown.status, 2);
    EXPECT_EQ(shown.err,
              "orqlog: strata: unknown topic; the topics are standard, compare, groups, dq9, dqtt, fracture\n"
              "usage: orqlog show PROJECT TOPIC [--encoding gbk]\n");
}

}  // namespace
