#include "commands/TerminalSingleSelect.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/GbkPrinting.h"

namespace {

CStringArray Layers()
{
    CStringArray items;
    items.Add("B");
    items.Add("C");
    return items;
}

TEST(TerminalSingleSelectTest, TakesTheNumberedChoiceAndCancelsOnAnythingElse)
{
    const std::vector<std::pair<std::string, const char*>> answers{
        {"2\n", "C"}, {"1\n", "B"}, {"\n", nullptr}, {"3\n", nullptr}, {"1.5\n", nullptr}, {"", nullptr}};
    for (const auto& [typed, expected] : answers) {
        std::istringstream in(typed);
        std::ostringstream prompt;
        orqlog::TerminalSingleSelect select(in, prompt, true);
        CString chosen("unchanged");
        EXPECT_EQ(select.Choose(chosen, Layers(), "title"), expected != nullptr ? 1 : 0) << typed;
        EXPECT_EQ(chosen, CString(expected != nullptr ? expected : "unchanged")) << typed;
        EXPECT_EQ(prompt.str(), "title\n  1. B\n  2. C\nnumber (empty to cancel): ");
        EXPECT_FALSE(select.Unasked());
    }
}

TEST(TerminalSingleSelectTest, WithoutATerminalNothingIsAskedAndTheOfferIsKept)
{
    std::istringstream in("1\n");
    std::ostringstream prompt;
    orqlog::TerminalSingleSelect select(in, prompt, false);
    CString chosen;
    EXPECT_EQ(select.Choose(chosen, Layers(), "title"), 0);
    EXPECT_TRUE(prompt.str().empty());
    EXPECT_TRUE(select.Unasked());
    EXPECT_EQ(select.Offered(), (std::vector<std::string>{"B", "C"}));
}

}  // namespace
