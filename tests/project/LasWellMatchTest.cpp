#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "project/LasWellMatch.h"

namespace orqlog {
namespace {

TEST(LasWellMatchTest, PrefersTheWellItemThenTheFileName)
{
    struct Case {
        const char* wellItem;
        const char* fileStem;
        std::optional<std::string> expected;
    };
    const LasWellMatch wells({"W1", "w1", "W2", "北1-1", "Abc 3"});
    const Case cases[] = {
        {"w1", "W2", "w1"},          // exact before loose
        {"W2", "W1", "W2"},          // the WELL item before the file name
        {" abc 3 ", "W1", "Abc 3"},  // loose: blanks and case
        {"", "W2", "W2"},            // no WELL item: the file name
        {"ANY ET AL", "w2", "W2"},   // an unknown WELL item: the file name, loosely
        {"北1-1", "x", "北1-1"},     // GBK names byte for byte
        {"北1-1 ", "x", "北1-1"},   {"W3", "W4", std::nullopt},
        {" ", "", std::nullopt},  // empty names match nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wells.Match(c.wellItem, c.fileStem), c.expected) << c.wellItem << " / " << c.fileStem;
    }
}

TEST(LasWellMatchTest, LeavesAnAmbiguousLooseMatchAlone)
{
    const LasWellMatch wells({"W1", "W1 ", "W2"});
    EXPECT_EQ(wells.Match("w1", ""), std::nullopt);
    EXPECT_EQ(wells.Match("w1", "w2"), "W2");
    EXPECT_EQ(wells.Match("W1", ""), "W1");
}

TEST(LasWellMatchTest, NeverFoldsTheCaseOfGbkTrailBytes)
{
    // Two different GBK characters whose trail bytes are 'a' and 'A'.
    const LasWellMatch wells({"\x81\x61-1"});
    EXPECT_EQ(wells.Match("\x81\x41-1", ""), std::nullopt);
    EXPECT_EQ(wells.Match("\x81\x61-1", ""), "\x81\x61-1");
}

}  // namespace
}  // namespace orqlog
