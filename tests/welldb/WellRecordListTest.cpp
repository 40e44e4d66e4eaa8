#include <gtest/gtest.h>

#include <string>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

class WellRecordListTest : public testing::Test {
protected:
    WellRecordListTest()
    {
        CWellFieldBuilder(database)
            .Catalogue(0, "A")
            .Catalogue(1, "A1", "A")
            .Catalogue(1, "A2", "A")
            .Well("W1", 0.0, 0.0)
            .FineStratum(1, "A1", 1000.0, 2.0)
            .FineStratum(1, "A1", 1003.0, 1.0)
            .FineStratum(1, "A2", 1010.0, 2.0)
            .FineStratum(0, "A", 1000.0, 12.0)
            .FineStratum(1, "X", 1020.0, 1.0);
        well = database.GetWellData("W1");
    }

    CWellDataManager database;
    CWellData* well = nullptr;
};

TEST_F(WellRecordListTest, FineStrataKnowTheirGroup)
{
    CWellFineStratum& fine = *well->GetWellFineStratum(1);
    EXPECT_EQ(fine.GetName(2), CString("A2"));
    EXPECT_EQ(fine.GetData(2)->GetStratumGroupName(), CString("A"));
    EXPECT_EQ(fine.GetData(3)->GetStratumGroupName(), CString());  // not in the catalogue
    EXPECT_EQ(well->GetWellFineStratum(0)->GetData(0)->GetStratumGroupName(), CString());
    EXPECT_EQ(WELLFINESTRATUM().GetStratumGroupName(), CString());
    EXPECT_THROW(fine.GetName(4), CInvalidArgException);
}

TEST_F(WellRecordListTest, FineStrataStartAndStopIndex)
{
    const CWellFineStratum& fine = *well->GetWellFineStratum(1);
    int start = 0;
    int stop = 0;
    EXPECT_EQ(fine.GetStartAndStopIndex("A1", start, stop), 1);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(fine.GetStartAndStopIndex(1, start, stop), 1);  // catalogue stratum 1 is A2
    EXPECT_EQ(start, 2);
    EXPECT_EQ(stop, 2);
    EXPECT_EQ(fine.GetStartAndStopIndex(2, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    EXPECT_EQ(fine.GetStartAndStopIndex(1003.0, 1010.0, start, stop), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 2);
    EXPECT_EQ(fine.GetStartAndStopIndex(1004.0, 1009.0, start, stop), 0);
}

TEST_F(WellRecordListTest, SandStrataLookUpByPartAndExtent)
{
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .SandStratum(1000.0, 3.0,
                     [](WELLSANDSTRATUM& sand) {
                         sand.SetValidTopDepth(1000.5);
                         sand.SetValidThick(1.5);
                     })
        .SandStratum(WELL_NO_VALUE, WELL_NO_VALUE,
                     [](WELLSANDSTRATUM& sand) {
                         sand.SetSandTopDepth(1004.0);
                         sand.SetSandThick(2.0);
                     })
        .SandStratum(1010.0, 1.0);
    CWellSandStratum& sands = *well->GetWellSandStratum();

    EXPECT_EQ(sands.GetData(1000.004f, 3.0, WELLRESERVOIR::SandStratumPart), sands.GetData(0));
    EXPECT_EQ(sands.GetData(1000.5, 1.5, WELLRESERVOIR::ValidPart), sands.GetData(0));
    EXPECT_EQ(sands.GetData(1004.0, 2.0, WELLRESERVOIR::SandPart), sands.GetData(1));
    EXPECT_EQ(sands.GetData(1000.0, 2.0, WELLRESERVOIR::SandStratumPart), nullptr);
    EXPECT_EQ(sands.GetData(1000.0, 3.0, 4), nullptr);

    EXPECT_EQ(sands.GetStartDepth(), 1000.0);
    EXPECT_EQ(sands.GetStopDepth(), 1011.0);
    EXPECT_EQ(sands.GetData(0)->GetSandStratumBottomDepth(), 1003.0);
    EXPECT_EQ(sands.GetData(1)->GetSandStratumBottomDepth(), WELL_NO_VALUE);

    int start = 0;
    int stop = 0;
    EXPECT_EQ(sands.GetStartAndStopIndex(1001.0, 1010.0, start, stop), 1);
    EXPECT_EQ(start, 1);  // its sandstone part starts at 1004
    EXPECT_EQ(stop, 2);

    CWellSandStratum empty;
    EXPECT_EQ(empty.GetStartDepth(), WELL_NO_VALUE);
    EXPECT_EQ(empty.GetStopDepth(), WELL_NO_VALUE);
}

TEST_F(WellRecordListTest, InterStrataStartAndStopIndex)
{
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).InterStratum(1001.0, 0.2).InterStratum(1002.0, 0.3);
    int start = 0;
    int stop = 0;
    EXPECT_EQ(well->GetWellInterStratum()->GetStartAndStopIndex(1001.5, 1003.0, start, stop), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 1);
}

TEST_F(WellRecordListTest, ShootsSortByTopWithUnsetTopsLast)
{
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .Shoot(1010.0, 2.0, "b")
        .Shoot(WELL_NO_VALUE, 1.0, "none")
        .Shoot(1000.0, WELL_NO_VALUE, "a", [](WELLSHOOT& shoot) { shoot.SetStratum(1, "A1"); })
        .Shoot(1010.0, 1.0, "c");
    CWellShoot& shoots = *well->GetWellShoot();
    shoots.SortData();
    const WELLSHOOT* records = shoots.GetDataBuf();
    EXPECT_EQ(records[0].GetType(), CString("a"));
    EXPECT_EQ(records[1].GetType(), CString("b"));
    EXPECT_EQ(records[2].GetType(), CString("c"));
    EXPECT_EQ(records[3].GetType(), CString("none"));

    EXPECT_EQ(records[0].GetBottomDepth(), WELL_NO_VALUE);
    EXPECT_EQ(records[1].GetBottomDepth(), 1012.0);
    EXPECT_EQ(records[0].GetStratum(1), CString("A1"));
    EXPECT_EQ(records[0].GetStratum(0), CString());
    EXPECT_EQ(records[0].GetStratum(5), CString());
    EXPECT_EQ(records[0].GetDensity(), WELL_NO_VALUE);
}

TEST_F(WellRecordListTest, IndexOutsideAListRaises)
{
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).SandStratum(1000.0, 1.0).Stratum(0, "A", 1000.0, 1.0);
    EXPECT_THROW(well->GetWellFineStratum(1)->GetData(5), CInvalidArgException);
    EXPECT_THROW(well->GetWellSandStratum()->GetData(-1), CInvalidArgException);
    EXPECT_THROW(well->GetWellStratum(0)->GetData(1), CInvalidArgException);
    EXPECT_THROW(well->CreateWellFaultPoint().GetData(0), CInvalidArgException);
    EXPECT_THROW(WELLSANDSTRATUM().PartTop(4), CInvalidArgException);
}

TEST(FixedTextTest, CutsAtAWholeGbkCharacter)
{
    CWellCodeText code;  // 31 text bytes
    const std::string thirty(30, 'x');
    code.Set((thirty + "油").c_str());  // the character would need bytes 31 and 32
    EXPECT_EQ(std::string(code.c_str()), thirty);
    code.Set((thirty + "a").c_str());
    EXPECT_EQ(std::string(code.c_str()), thirty + "a");
    code.Set(nullptr);
    EXPECT_TRUE(code.IsEmpty());

    WELLSHOOT shoot;  // a perforation type holds 15 bytes: seven characters, not eight
    shoot.SetType("试油试油试油试油");
    EXPECT_EQ(shoot.GetType(), CString("试油试油试油试"));

    WELLFINESTRATUM fine;
    fine.SetLog((std::string(29, 'x') + "有效层").c_str());
    EXPECT_EQ(fine.GetLog(), CString((std::string(29, 'x') + "有").c_str()));
}

TEST(FixedTextTest, OverlongWellNamesAreCutConsistently)
{
    CWellDataManager database;
    const std::string longName = std::string(62, 'w') + "井";
    CWellFieldBuilder(database).Well(longName.c_str(), 0.0, 0.0).Stratum(0, longName.c_str(), 1000.0, 1.0);
    const std::string kept(62, 'w');
    EXPECT_EQ(database.GetWellPosition()->GetName(0), CString(kept.c_str()));
    EXPECT_EQ(database.GetStratumName(0, 0), CString(kept.c_str()));
    // Looked up as given or as stored, the name finds the same well and stratum.
    for (const std::string& name : {longName, kept}) {
        EXPECT_EQ(database.GetWellPosition()->FindData(name.c_str()), 0);
        EXPECT_NE(database.GetWellStratum(0, name.c_str()), nullptr);
        EXPECT_EQ(database.FindStratum(0, name.c_str()), 0);
    }
    EXPECT_EQ(database.FindStratum(0, std::string(61, 'w').c_str()), -1);
}

}  // namespace
