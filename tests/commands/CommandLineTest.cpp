#include "commands/CommandLine.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunHost(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = orqlog::Run(args, out, err);
    return {status, out.str(), err.str()};
}

// Mistakes in the arguments themselves: each is refused before any project is read, names the
// argument at fault, shows the usage line and ends with status 2.
TEST(CommandLineTest, UsageErrorsNameTheArgumentShowTheUsageAndExit2)
{
    struct Case {
        std::vector<std::string> args;
        std::string diagnostic;
        std::string usage;
    };
    const std::string info = "usage: orqlog info PROJECT [--encoding gbk]\n";
    const std::string peak = "usage: orqlog peak PROJECT WELL CURVE TOP BOTTOM [--encoding gbk]\n";
    const Case cases[] = {
        {{"info", "nowhere", "--colour"}, "orqlog: --colour: orqlog info has no such option\n", info},
        {{"info", "nowhere", "--colour=red"}, "orqlog: --colour: orqlog info has no such option\n", info},
        {{"info", "nowhere", "--encoding"}, "orqlog: --encoding: the option needs a value\n", info},
        {{"info", "nowhere", "--encoding="},
         "orqlog: --encoding: the option needs a value after \"=\"\n",
         info},
        {{"info", "nowhere", "--encoding", "gbk", "--encoding=utf-8"},
         "orqlog: --encoding: the option is given more than once\n",
         info},
        {{"info", "nowhere", "--encoding=latin-1"},
         "orqlog: --encoding: unknown encoding \"latin-1\"\n",
         info},
        {{"sand-groups", "nowhere", "--none=yes"},
         "orqlog: --none: the option takes no value\n",
         "usage: orqlog sand-groups PROJECT [--grade N] [--set NAME... | --none] [--force] [--encoding "
         "gbk]\n"},
        {{"sand-groups", "nowhere", "--grade", "1.5", "--none"},
         "orqlog: --grade: takes a grade from 0 to 4, not \"1.5\"\n",
         "usage: orqlog sand-groups PROJECT [--grade N] [--set NAME... | --none] [--force] [--encoding "
         "gbk]\n"},
        {{"grades", "nowhere", "--set", "A=1", "B=2", "A=3"},
         "orqlog: --set: unit kind A is given more than once\n",
         "usage: orqlog grades PROJECT [--set UNIT=LEVEL... [--force]] [--encoding gbk]\n"},
        {{"info"}, "orqlog: info: needs more arguments\n", info},
        {{"info", "a", "b"}, "orqlog: info: takes fewer arguments\n", info},
        {{"peak", "nowhere", "W", "GR", "1001", "1000"}, "orqlog: TOP: 1001 lies below BOTTOM 1000\n", peak},
        {{"peak", "nowhere", "W", "GR", "nan", "1000"},
         "orqlog: TOP: \"nan\" is not a finite number\n",
         peak},
        {{"peak", "nowhere", "W", "GR", "1000", "1,5"}, "orqlog: BOTTOM: \"1,5\" is not a number\n", peak},
        {{"nonsense"},
         "orqlog: nonsense: unknown command; `orqlog --help` lists the commands\n",
         "usage: orqlog <command> [arguments] [options]\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunHost(c.args);
        EXPECT_EQ(outcome.status, 2) << c.diagnostic;
        EXPECT_EQ(outcome.err, c.diagnostic + c.usage);
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
}

TEST(CommandLineTest, OptionValuesMayFollowAnEqualsSign)
{
    // Both spellings pass the arguments; only the missing project is refused, as data (status 1).
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", "nowhere", "--encoding=gbk"},
          std::vector<std::string>{"info", "nowhere", "--encoding", "gbk"},
          std::vector<std::string>{"sand-groups", "nowhere", "--grade=1", "--set=a", "b", "--set", "c"}}) {
        const Outcome outcome = RunHost(args);
        EXPECT_EQ(outcome.status, 1) << args.back();
        EXPECT_EQ(outcome.err, "orqlog: nowhere: no such project folder\n");
    }
}

TEST(CommandLineTest, VersionHelpAndNothing)
{
    const Outcome version = RunHost({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("orqlog [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;

    const Outcome help = RunHost({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Exit status: 0 done, 1 data refused or unreadable, 2 a wrong command line"),
              std::string::npos)
        << help.out;

    const Outcome nothing = RunHost({});
    EXPECT_EQ(nothing.status, 2);
    EXPECT_TRUE(nothing.out.empty());
    EXPECT_NE(nothing.err.find("usage: orqlog <command>"), std::string::npos) << nothing.err;
}

}  // namespace
