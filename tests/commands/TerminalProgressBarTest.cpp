#include "commands/TerminalProgressBar.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::U8;

TEST(TerminalProgressBarTest, RedrawsOneLineAsThePercentMovesAndWipesItAtTheEnd)
{
    std::ostringstream err;
    orqlog::TerminalProgressBar bar(err, true);
    bar.SetTitle("正在计算....");
    bar.SetMaxValue(4);
    bar.SetPos(0);
    bar.SetTitle("北1-1");
    bar.SetPos(0);  // the same percent: nothing drawn
    bar.SetPos(2);
    bar.Uninitialize();
    const std::string erase = "\r\033[K";
    EXPECT_EQ(err.str(), erase + "[..............................] 0% " + U8(u8"正在计算....") + erase +
                             "[..............................] 0% " + U8(u8"正在计算....") + erase +
                             "[###############...............] 50% " + U8(u8"北1-1") + erase);
}

TEST(TerminalProgressBarTest, StaysSilentAwayFromATerminal)
{
    std::ostringstream err;
    orqlog::TerminalProgressBar bar(err);
    bar.SetTitle("正在计算....");
    bar.SetMaxValue(1);
    bar.SetPos(1);
    bar.Uninitialize();
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
