#include "welldb/CInterpreterLog.h"

#include <gtest/gtest.h>

#include <vector>

#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

using Interval = CInterpreterLog::Interval;

TEST(InterpreterLogTest, InitializeDrawsTheInterpretedPartsAndClearForgetsThem)
{
    CWellDataManager database;
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .SandStratum(1000.0, 4.0,
                     [](WELLSANDSTRATUM& sand) {
                         sand.SetSandTopDepth(1001.0);
                         sand.SetSandThick(2.0);
                     })
        .InterStratum(1010.0, 0.5)
        .InterpreterLog()
        .Well("W2", 0.0, 0.0);
    EXPECT_EQ(database.GetInterpreterLog("W2"), nullptr);
    EXPECT_EQ(database.GetInterpreterLog("GHOST"), nullptr);

    CInterpreterLog& log = *database.GetInterpreterLog("W1");
    EXPECT_EQ(log.GetIntervals(CInterpreterLog::SandStratum), (std::vector<Interval>{{1000.0, 1004.0}}));
    EXPECT_EQ(log.GetIntervals(CInterpreterLog::Sand), (std::vector<Interval>{{1001.0, 1003.0}}));
    EXPECT_TRUE(log.GetIntervals(CInterpreterLog::Valid).empty());
    EXPECT_EQ(log.GetIntervals(CInterpreterLog::InterStratum), (std::vector<Interval>{{1010.0, 1010.5}}));

    log.AddValid(1001.5, 1002.0);
    log.Clear();
    for (const auto kind : {CInterpreterLog::SandStratum, CInterpreterLog::Sand, CInterpreterLog::Valid,
                            CInterpreterLog::InterStratum})
        EXPECT_TRUE(log.GetIntervals(kind).empty());
    log.Initialize();
    EXPECT_EQ(log.GetIntervals(CInterpreterLog::Sand).size(), 1u);
}

}  // namespace
