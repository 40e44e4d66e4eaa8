#include "welldata/CORQLogWellStratum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/GbkPrinting.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"
#include "welldb/WellValues.h"

namespace {

struct StratumRecord {
    double top;
    double thick;
};

// One well whose strata at grade 1 are S0, S1, ... in catalogue order with the given tops and
// thicknesses, and a view aimed at them.
class StratumViewTest : public ::testing::Test {
protected:
    CWellStratum& Build(const std::vector<StratumRecord>& records)
    {
        CWellFieldBuilder builder(m_database);
        builder.Well("W1", 0.0, 0.0);
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Appended rather than "S" + ..., which GCC 12 at -O3 takes for an overlapping copy.
            std::string name = "S";
            name += std::to_string(i);
            builder.Stratum(1, name.c_str(), records[i].top, records[i].thick);
        }
        CWellStratum& strata = *m_database.GetWellStratum(1, "W1");
        m_view.SetWellStratum(&strata);
        return strata;
    }

    std::vector<StratumRecord> Records()
    {
        std::vector<StratumRecord> records;
        for (int i = 0; i < m_view.GetStratumCount(); ++i) {
            records.push_back({m_view.GetData(i)->GetTopDepth(), m_view.GetData(i)->GetThick()});
        }
        return records;
    }

    CWellDataManager m_database;
    CORQLogWellStratum m_view;
};

struct ThickCase {
    const char* what;
    std::vector<StratumRecord> before;
    std::vector<double> thickAfter;
};

TEST_F(StratumViewTest, CheckStratumThickClosesGapsAndOverlaps)
{
    const ThickCase cases[] = {
        {"gap closed", {{1000.0, 5.0}, {1010.0, 3.0}}, {10.0, 3.0}},
        {"within 0.001 kept", {{1000.0, 10.0005}, {1010.0, 3.0}}, {10.0005, 3.0}},
        {"overlap closed", {{1000.0, 12.0}, {1010.0, 3.0}}, {10.0, 3.0}},
        {"unknown thickness filled", {{1000.0, WELL_NO_VALUE}, {1010.0, 3.0}}, {10.0, 3.0}},
        {"last stratum never changed", {{1000.0, 10.0}, {1010.0, 3.0}}, {10.0, 3.0}},
        {"first deeper top in table order wins, not the nearest",
         {{1000.0, 5.0}, {1020.0, 2.0}, {1010.0, 4.0}},
         {20.0, 2.0, 4.0}},
        {"strata without top neither change nor bound others",
         {{1000.0, 5.0}, {0.0, 1.0}, {WELL_NO_VALUE, 1.0}, {1008.0, 2.0}},
         {8.0, 1.0, 1.0, 2.0}},
        {"no deeper top leaves it alone", {{1010.0, 5.0}, {1000.0, 3.0}}, {5.0, 3.0}},
    };
    for (const ThickCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_database.ClearData();
        Build(c.before);
        m_view.CheckStratumThick();
        const std::vector<StratumRecord> after = Records();
        ASSERT_EQ(after.size(), c.thickAfter.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_DOUBLE_EQ(after[i].thick, c.thickAfter[i]) << "stratum " << i;
            EXPECT_EQ(after[i].top, c.before[i].top) << "stratum " << i;
        }
    }
}

TEST_F(StratumViewTest, CheckStratumThickMarksTheListModifiedEvenWithOneStratum)
{
    CWellStratum& strata = Build({{1000.0, 5.0}});
    ASSERT_EQ(strata.GetDataModify(), 0);
    m_view.CheckStratumThick();
    EXPECT_EQ(strata.GetDataModify(), 1);
    EXPECT_EQ(m_view.GetData(0)->GetThick(), 5.0);
}

TEST_F(StratumViewTest, CheckStratumTopDepthRoundsSetTopsToDecimetres)
{
    CWellStratum& strata = Build({{1234.56, 1.0}, {1234.54, 1.0}, {0.0, 1.0}, {WELL_NO_VALUE, 1.0}});
    m_view.CheckStratumTopDepth();
    const std::vector<StratumRecord> after = Records();
    EXPECT_DOUBLE_EQ(after[0].top, 1234.6);
    EXPECT_DOUBLE_EQ(after[1].top, 1234.5);
    EXPECT_EQ(after[2].top, 0.0);
    EXPECT_EQ(after[3].top, WELL_NO_VALUE);
    EXPECT_EQ(strata.GetDataModify(), 1);
}

TEST_F(StratumViewTest, CheckStratumTopDepthClosesGapsBetweenTheRoundedTops)
{
    // Rounded, the first stratum reaches from 1000.1 to 1010.1 and overlaps the next top at
    // 1010.0; before rounding it would have been cut to 9.94 m instead.
    Build({{1000.06, 10.0}, {1010.0, 2.0}});
    m_view.CheckStratumTopDepth();
    const std::vector<StratumRecord> after = Records();
    EXPECT_DOUBLE_EQ(after[0].top, 1000.1);
    EXPECT_NEAR(after[0].thick, 9.9, 1e-9);
}

TEST_F(StratumViewTest, SummaryDepthsAndLookUps)
{
    Build({{1000.0, 5.0}, {1005.0, 7.0}, {1012.0, 3.0}});
    EXPECT_EQ(m_view.GetStratumCount(), 3);
    EXPECT_EQ(m_view.GetStratumTopDepth(), 1000.0);
    EXPECT_EQ(m_view.GetStratumBottomDepth(), 1015.0);

    int start = 0;
    int stop = 0;
    EXPECT_EQ(m_view.GetStartAndStopIndex(1004.0, 1012.0, start, stop), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 2);

    ORQLOGWELLSTRATUM* byName = m_view.GetDataByName("S1");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, m_view.GetData(0));  // the one embedded record view
    EXPECT_EQ(byName->GetName(), CString("S0"));
    EXPECT_EQ(m_view.GetDataByName("S1")->GetIndex(), 1);
    ORQLOGWELLSTRATUM* missing = m_view.GetDataByName("missing");
    EXPECT_EQ(missing, byName);
    EXPECT_FALSE(missing->IsAimed());
    EXPECT_EQ(missing->GetTopDepth(), 0.0);
}

TEST_F(StratumViewTest, EmptyOrUnaimedViewAnswersNothingAndChangesNothing)
{
    CORQLogWellStratum unaimed;
    EXPECT_FALSE(unaimed.IsAimed());
    EXPECT_EQ(unaimed.GetStratumCount(), 0);
    EXPECT_EQ(unaimed.GetStratumTopDepth(), 0.0);
    EXPECT_EQ(unaimed.GetStratumBottomDepth(), 0.0);
    ORQLOGWELLSTRATUM* byName = unaimed.GetDataByName("S0");
    ASSERT_NE(byName, nullptr);
    EXPECT_FALSE(byName->IsAimed());
    EXPECT_TRUE(byName->GetName().IsEmpty());
    int start = 0;
    int stop = 0;
    EXPECT_EQ(unaimed.GetStartAndStopIndex(0.0, 9000.0, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    unaimed.ClearData();
    unaimed.BuildFromChildStratum();
    unaimed.CheckStratumData();
    unaimed.CheckStratumThick();
    unaimed.CheckStratumTopDepth();
    unaimed.SetDataModify();

    CWellFieldBuilder builder(m_database);
    m_view.SetWellStratum(&builder.Well("W1", 0.0, 0.0).CurrentWell().CreateWellStratum(1));
    EXPECT_EQ(m_view.GetStratumCount(), 0);
    EXPECT_EQ(m_view.GetStratumTopDepth(), 0.0);
    EXPECT_EQ(m_view.GetStratumBottomDepth(), 0.0);
}

TEST_F(StratumViewTest, ForwardsClearBuildAndModify)
{
    CWellFieldBuilder(m_database)
        .Catalogue(0, "G1")
        .Catalogue(1, "S0", "G1")
        .Catalogue(1, "S1", "G1")
        .Well("W1", 0.0, 0.0)
        .Stratum(1, "S0", 1000.0, 5.0)
        .Stratum(1, "S1", 1005.0, 7.0)
        .Stratum(0, "G1", 900.0, 1.0);
    CORQLogWellStratum coarse;
    coarse.SetWellStratum(m_database.GetWellStratum(0, "W1"));
    coarse.BuildFromChildStratum();
    EXPECT_EQ(coarse.GetData(0)->GetTopDepth(), 1000.0);
    EXPECT_EQ(coarse.GetData(0)->GetThick(), 12.0);

    coarse.ClearData();
    EXPECT_EQ(coarse.GetStratumCount(), 1);
    EXPECT_EQ(coarse.GetData(0)->GetTopDepth(), WELL_NO_VALUE);

    EXPECT_EQ(m_database.GetWellStratum(0, "W1")->GetDataModify(), 0);
    coarse.SetDataModify();
    EXPECT_EQ(m_database.GetWellStratum(0, "W1")->GetDataModify(), 1);
}

}  // namespace
