/*
 * Tests that CWellAuditingManager makes a zeroed WELLAUDITING record the first time a well name is
 * asked for, and returns that same record on later requests. It checks that a copy keeps the
 * modify flag. Initialize zeroes the six m_iValues but keeps the records, while Clear drops the
 * records and zeroes the values as well.
 */
#include "perforation/CWellAuditingManager.h"

#include <gtest/gtest.h>

#include "support/GbkPrinting.h"

namespace {

TEST(WellAuditingManagerTest, RecordsAreMadeOnDemandAndTheValuesZeroed)
{
    CWellAuditingManager manager;
    WELLAUDITING* record = manager.GetWellAuditing("北1");
    EXPECT_EQ(record->m_strWellName, CString("北1"));
    EXPECT_TRUE(record->m_strText1.IsEmpty() && record->m_strText5.IsEmpty());
    EXPECT_EQ(record->GetModifyFlag(), 0);
    record->SetModifyFlag(1);
    EXPECT_EQ(manager.GetWellAuditing("北1"), record);
    EXPECT_EQ(manager.GetWellAuditing("北1")->GetModifyFlag(), 1);

    const WELLAUDITING copy = *record;
    EXPECT_EQ(copy.GetModifyFlag(), 1);

    manager.m_iValues = {1, 2, 3, 4, 5, 6};
    manager.Initialize();
    EXPECT_EQ(manager.m_iValues, (std::array<int, 6>{}));
    EXPECT_EQ(manager.GetDataCount(), 1);

    manager.GetWellAuditing("北2");
    manager.DeleteWellData("北1");
    EXPECT_EQ(manager.FindData("北1"), -1);
    // With 北1 deleted, 北2 moves from index 1 to index 0.
    EXPECT_EQ(manager.FindData("北2"), 0);

    manager.m_iValues[5] = 9;
    manager.Clear();
    EXPECT_EQ(manager.GetDataCount(), 0);
    EXPECT_EQ(manager.m_iValues[5], 0);
}

}  // namespace
