#include "diagnostics/Diagnostic.h"

#include <gtest/gtest.h>

#include <sstream>

#include "diagnostics/Refusal.h"

namespace orqlog {
namespace {

TEST(DiagnosticTest, DescribesWhereWhatAndWhatHappensNext)
{
    struct Case {
        Diagnostic diagnostic;
        const char* described;
        bool usage;
    };
    const Case cases[] = {
        {Diagnostic::InFile("wells.csv", 4, "the well name is empty"), "wells.csv:4: the well name is empty",
         false},
        {Diagnostic::InFile("p", 0, "no such project folder"), "p: no such project folder", false},
        {Diagnostic::InFile("las/a.las", 9, "bad").Skipped(), "las/a.las:9: bad (file skipped)", false},
        {Diagnostic::InArgument("--encoding", "unknown encoding \"x\""), "--encoding: unknown encoding \"x\"",
         true},
        // A file name of bytes that are not UTF-8 still reaches the terminal as valid text.
        {Diagnostic::InFile("w\xFF.las", 0, "bad"), "w\xEF\xBF\xBD.las: bad", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.diagnostic.Describe(), c.described);
        EXPECT_EQ(c.diagnostic.IsUsageError(), c.usage) << c.described;
    }
}

TEST(DiagnosticTest, WarningsAreSkippedProblemsUnderTheHostsName)
{
    std::ostringstream err;
    Warn(err, Diagnostic::InFile("a.las", 3, "bad"));
    EXPECT_EQ(err.str(), "orqlog: a.las:3: bad (file skipped)\n");
}

TEST(DiagnosticTest, RefusalCarriesItsDiagnostic)
{
    try {
        RefuseArgument("TOP", "\"x\" is not a number");
        FAIL() << "nothing thrown";
    } catch (const Refusal& refusal) {
        EXPECT_TRUE(refusal.What().IsUsageError());
        EXPECT_STREQ(refusal.what(), "TOP: \"x\" is not a number");
    }
}

}  // namespace
}  // namespace orqlog
