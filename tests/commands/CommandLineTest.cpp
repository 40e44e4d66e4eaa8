#include "commands/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Mistakes in the arguments themselves: each is refused before any project is read, with the
// command's name and status 1.
TEST(CommandLineTest, ArgumentMistakesAreRefusedWithTheCommandsName)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"info", "nowhere", "--colour"}, "orqlog: info: unknown option --colour\n"},
        {{"info", "nowhere", "--encoding"}, "orqlog: info: --encoding needs a value\n"},
        {{"info", "nowhere", "--encoding", "gbk", "--encoding", "utf-8"},
         "orqlog: info: --encoding is given more than once\n"},
        {{"sand-groups", "nowhere", "--none", "--none"},
         "orqlog: sand-groups: --none is given more than once\n"},
        {{"info"}, "orqlog: info: usage: orqlog info PROJECT [--encoding gbk]\n"},
        {{"peak", "nowhere", "W", "GR", "1001", "1000"}, "orqlog: peak: TOP 1001 lies below BOTTOM 1000\n"},
        {{"peak", "nowhere", "W", "GR", "nan", "1000"}, "orqlog: TOP: \"nan\" is not a number\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(orqlog::Run(c.args, out, err), 1) << c.message;
        EXPECT_EQ(err.str(), c.message);
        EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

TEST(CommandLineTest, ListsGrowOverSeveralMentions)
{
    // --set may be given in pieces: the arguments pass, and only the missing project is refused.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(orqlog::Run({"sand-groups", "nowhere", "--set", "a", "--set", "b"}, out, err), 1);
    EXPECT_EQ(err.str(), "orqlog: nowhere: no such project folder\n");
}

}  // namespace
