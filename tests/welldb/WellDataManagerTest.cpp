#include "welldb/CWellDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

TEST(WellDataManagerTest, SlotHoldsWhatTheHostStoresAndForgetsADestroyedManager)
{
    ASSERT_EQ(AfxGetWellDataManager(), nullptr);
    CWellDataManager kept;
    {
        CWellDataManager database;
        AfxSetWellDataManager(&database);
        EXPECT_EQ(AfxGetWellDataManager(), &database);
    }
    EXPECT_EQ(AfxGetWellDataManager(), nullptr);

    AfxSetWellDataManager(&kept);
    {
        CWellDataManager other;
    }
    EXPECT_EQ(AfxGetWellDataManager(), &kept);
    AfxSetWellDataManager(nullptr);
}

TEST(WellDataManagerTest, GradeAndLevelTextConvertBothWays)
{
    const char* const levels[] = {"一级", "二级", "三级", "四级", "五级"};
    for (int grade = 0; grade < 5; ++grade) {
        EXPECT_EQ(CWellDataManager::ConvertStratumGradeToStratumType(grade), CString(levels[grade]));
        EXPECT_EQ(CWellDataManager::ConvertStratumTypeToStratumGrade(levels[grade]), grade);
    }
    EXPECT_EQ(CWellDataManager::ConvertStratumGradeToStratumType(-1), CString());
    EXPECT_EQ(CWellDataManager::ConvertStratumGradeToStratumType(5), CString());
    for (const char* other : {"六级", "一级 ", "", "1", "油组"}) {
        EXPECT_EQ(CWellDataManager::ConvertStratumTypeToStratumGrade(other), -1) << other;
    }
    EXPECT_EQ(CWellDataManager::ConvertStratumTypeToStratumGrade(nullptr), -1);
}

class CatalogueTest : public testing::Test {
protected:
    void SetUp() override
    {
        CWellFieldBuilder(database)
            .Catalogue(0, "萨一")
            .Catalogue(0, "萨二")
            .Catalogue(1, "萨一1", "萨一")
            .Catalogue(1, "萨二1", "萨二")
            .Catalogue(1, "萨二2", "萨二")
            .Catalogue(2, "orphan");
    }

    CWellDataManager database;
};

TEST_F(CatalogueTest, NamesAndParentsPerGrade)
{
    EXPECT_EQ(database.GetStratumCount(0), 2);
    EXPECT_EQ(database.GetStratumCount(1), 3);
    EXPECT_EQ(database.GetStratumCount(3), 0);
    EXPECT_EQ(database.GetStratumName(1, 2), CString("萨二2"));
    EXPECT_EQ(database.FindStratum(1, "萨二1"), 1);

    EXPECT_EQ(database.GetParentIndexOfStratum(1, 2), 1);
    EXPECT_EQ(database.GetParentNameOfStratum(1, 2), CString("萨二"));
    EXPECT_EQ(database.GetParentIndexOfStratum(0, 0), -1);
    EXPECT_EQ(database.GetParentNameOfStratum(0, 0), CString());
    EXPECT_EQ(database.GetParentIndexOfStratum(2, 0), -1);

    EXPECT_EQ(database.GetStratumManager()->FindStratum(1, "萨二2"), 2);
}

TEST_F(CatalogueTest, LookUpsOutsideTheCatalogue)
{
    EXPECT_EQ(database.FindStratum(1, "萨一"), -1);  // defined at grade 0 only
    EXPECT_EQ(database.FindStratum(0, "萨"), -1);
    EXPECT_EQ(database.FindStratum(0, nullptr), -1);
    for (int grade : {-1, 5}) {
        EXPECT_EQ(database.GetStratumCount(grade), 0);
        EXPECT_EQ(database.FindStratum(grade, "萨一"), -1);
    }
    EXPECT_THROW(database.GetStratumName(0, 2), CInvalidArgException);
    EXPECT_THROW(database.GetStratumName(-1, 0), CInvalidArgException);
    EXPECT_THROW(database.GetParentIndexOfStratum(1, -1), CInvalidArgException);
}

TEST_F(CatalogueTest, AddingAKnownNameKeepsItsPlaceAndMayLinkIt)
{
    CStratumManager& catalogue = *database.GetStratumManager();
    EXPECT_EQ(catalogue.AddStratum(1, "萨一1"), 0);
    EXPECT_EQ(catalogue.GetParentIndexOfStratum(1, 0), 0);  // -1 leaves the link alone
    EXPECT_EQ(catalogue.AddStratum(2, "orphan", 1), 0);
    EXPECT_EQ(catalogue.GetParentNameOfStratum(2, 0), CString("萨二1"));
    EXPECT_EQ(catalogue.GetStratumCount(2), 1);

    EXPECT_THROW(catalogue.AddStratum(0, "top", 0), CInvalidArgException);  // grade 0 has no parents
    EXPECT_THROW(catalogue.AddStratum(1, "x", 2), CInvalidArgException);
    EXPECT_THROW(catalogue.AddStratum(5, "x"), CInvalidArgException);
    EXPECT_THROW(catalogue.AddStratum(0, ""), CInvalidArgException);
}

TEST(WellDataManagerTest, LayerCatalogueHasTwoGrades)
{
    CWellDataManager database;
    CWellFieldBuilder(database).LayerCatalogue(0, "L1").LayerCatalogue(1, "L1a", "L1");
    EXPECT_EQ(database.GetLayerCount(0), 1);
    EXPECT_EQ(database.GetLayerName(1, 0), CString("L1a"));
    EXPECT_EQ(database.FindLayer(1, "L1a"), 0);
    EXPECT_EQ(database.FindLayer(1, "L1"), -1);
    EXPECT_EQ(database.GetLayerCount(2), 0);
    EXPECT_EQ(database.GetLayerCatalogue()->GetParentName(1, 0), CString("L1"));
}

TEST(WellPositionTest, WellsInProjectOrderFoundByExactName)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Well("北1-1", 1.0, 2.0, 3.0).Well("北1-2", 4.0, 5.0, 6.0);
    CWellPosition& wells = *database.GetWellPosition();

    EXPECT_EQ(wells.FindData("北1-2"), 1);
    EXPECT_EQ(wells.FindData("北1"), -1);
    EXPECT_EQ(wells.FindData(nullptr), -1);
    EXPECT_EQ(wells.GetData("北1-3"), nullptr);
    EXPECT_EQ(wells.GetName(0), CString("北1-1"));
    EXPECT_EQ(wells.GetX(1), 4.0);
    EXPECT_EQ(wells.GetY(1), 5.0);
    EXPECT_EQ(wells.GetZ(1), 6.0);
    EXPECT_EQ(wells.GetDataBuf()[1].GetName(), CString("北1-2"));

    const WELLPOSITION* record = wells.GetData("北1-1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_dGasBottom, WELL_NO_VALUE);
    EXPECT_EQ(record->m_dWaterTop, WELL_NO_VALUE);
}

TEST(WellPositionTest, AddingAKnownWellReplacesItsRecordInPlace)
{
    CWellPosition wells;
    WELLPOSITION record;
    record.SetName("W1");
    EXPECT_EQ(wells.AddData(record), 0);
    record.SetName("W2");
    EXPECT_EQ(wells.AddData(record), 1);
    record.SetName("W1");
    record.m_dX = 7.0;
    EXPECT_EQ(wells.AddData(record), 0);
    EXPECT_EQ(wells.GetDataCount(), 2);
    EXPECT_EQ(wells.GetX(0), 7.0);

    EXPECT_EQ(wells.AddData(WELLPOSITION()), -1);
    EXPECT_EQ(wells.GetDataCount(), 2);
}

// Every listed well is found at its place in the table, and the others nowhere.
void ExpectFoundInOrder(const CWellPosition& wells, const std::vector<std::string>& order,
                        const std::vector<std::string>& absent)
{
    ASSERT_EQ(wells.GetDataCount(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(wells.GetName(static_cast<int>(i)), CString(order[i].c_str()));
        EXPECT_EQ(wells.FindData(order[i].c_str()), static_cast<int>(i)) << order[i];
    }
    for (const std::string& name : absent) EXPECT_EQ(wells.FindData(name.c_str()), -1) << name;
}

TEST(WellPositionTest, LookUpsFollowDeletesAddsAndClearing)
{
    CWellDataManager database;
    CWellFieldBuilder field(database);
    for (const char* name : {"W1", "W2", "W3", "W4", "W5"}) field.Well(name, 0.0, 0.0);
    CWellPosition& wells = *database.GetWellPosition();

    database.DeleteWell("W2");
    wells.DeleteData("W5");
    wells.DeleteData("W9");  // not listed: nothing happens
    ExpectFoundInOrder(wells, {"W1", "W3", "W4"}, {"W2", "W5"});
    EXPECT_EQ(database.GetWellData(1), database.GetWellData("W3"));

    field.Well("W2", 1.0, 1.0).Well("W6", 0.0, 0.0).Well("W3", 2.0, 2.0);
    ExpectFoundInOrder(wells, {"W1", "W3", "W4", "W2", "W6"}, {"W5"});
    EXPECT_EQ(wells.GetData("W3")->m_dX, 2.0);

    wells.DeleteData("W1");
    ExpectFoundInOrder(wells, {"W3", "W4", "W2", "W6"}, {"W1"});

    wells.ClearData();
    ExpectFoundInOrder(wells, {}, {"W3", "W4", "W2", "W6"});
    field.Well("W6", 0.0, 0.0);
    ExpectFoundInOrder(wells, {"W6"}, {"W3"});
}

TEST(WellPositionTest, NamesEqualAfterTheCutAreOneWellAndOneStratum)
{
    // Each pair differs only beyond the 63 bytes a name field keeps; the second of a Chinese pair
    // ends in half a character's room, which the cut leaves empty rather than split.
    const std::string stem(62, 'w');
    const struct {
        std::string first, second, kept;
    } cases[] = {
        {stem + "AB", stem + "AC", stem + "A"},
        {stem + "井", stem, stem},
        {stem + "井", stem + "油", stem},
    };
    for (const auto& c : cases) {
        CWellDataManager database;
        CWellFieldBuilder(database).Well(c.first.c_str(), 1.0, 0.0).Well(c.second.c_str(), 2.0, 0.0);
        CWellPosition& wells = *database.GetWellPosition();
        ExpectFoundInOrder(wells, {c.kept}, {stem.substr(1)});
        EXPECT_EQ(wells.FindData(c.first.c_str()), 0) << c.first;
        EXPECT_EQ(wells.GetData(c.second.c_str())->m_dX, 2.0) << c.second;
        EXPECT_EQ(database.GetWellData(c.first.c_str()), database.GetWellData(c.kept.c_str()));

        CStratumManager& catalogue = *database.GetStratumManager();
        EXPECT_EQ(catalogue.AddStratum(0, c.first.c_str()), 0);
        EXPECT_EQ(catalogue.AddStratum(0, c.second.c_str()), 0);
        EXPECT_EQ(catalogue.FindStratum(0, c.kept.c_str()), 0);
        EXPECT_EQ(catalogue.GetStratumCount(0), 1);

        database.DeleteWell(c.second.c_str());
        ExpectFoundInOrder(wells, {}, {c.first, c.kept});
        EXPECT_EQ(database.GetWellData(c.first.c_str()), nullptr);
    }
}

TEST(WellPositionTest, IndexOutsideTheTableRaises)
{
    CWellPosition wells;
    EXPECT_EQ(wells.GetDataBuf(), nullptr);
    EXPECT_THROW(wells.GetName(0), CInvalidArgException);
    WELLPOSITION record;
    record.SetName("W1");
    wells.AddData(record);
    EXPECT_THROW(wells.GetX(-1), CInvalidArgException);
    EXPECT_THROW(wells.GetY(1), CInvalidArgException);
    EXPECT_THROW(wells.GetData(1), CInvalidArgException);
}

TEST(WellDataManagerTest, ListGettersAnswerNullForUnknownWellsAndMissingLists)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Stratum(0, "S1", 1000.0, 5.0).Well("W2", 0.0, 0.0);

    EXPECT_NE(database.GetWellStratum(0, 0), nullptr);
    EXPECT_EQ(database.GetWellStratum(0, 0), database.GetWellStratum(0, "W1"));
    EXPECT_EQ(database.GetWellStratum(0, -1), nullptr);
    EXPECT_EQ(database.GetWellStratum(0, 2), nullptr);
    EXPECT_EQ(database.GetWellStratum(0, "W3"), nullptr);
    EXPECT_EQ(database.GetWellStratum(0, static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(database.GetWellStratum(1, "W1"), nullptr);
    EXPECT_EQ(database.GetWellStratum(-1, "W1"), nullptr);
    EXPECT_EQ(database.GetWellStratum(5, "W1"), nullptr);
    EXPECT_EQ(database.GetWellFineStratum(0, "W1"), nullptr);
    EXPECT_EQ(database.GetWellSandStratum(1), nullptr);
    EXPECT_EQ(database.GetWellInterStratum("W1"), nullptr);
    EXPECT_EQ(database.GetWellShoot("W1"), nullptr);
    EXPECT_EQ(database.GetWellFaultPoint("W1"), nullptr);
    EXPECT_EQ(database.GetWellLog(-1), nullptr);

    CWellData& w2 = *database.GetWellData("W2");
    EXPECT_EQ(&w2.CreateWellShoot(), &w2.CreateWellShoot());
    EXPECT_EQ(database.GetWellShoot(1), w2.GetWellShoot());
    EXPECT_THROW(w2.CreateWellFineStratum(5), CInvalidArgException);
}

TEST(WellDataManagerTest, DeleteWellAndClearData)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Stratum(0, "S1", 1000.0, 5.0).Well("W2", 0.0, 0.0);
    database.SetGradeMax(0);
    database.SetModifyFlag(1);
    database.GetWellConnectionManager()->SetGrade(0);

    database.DeleteWell("W1");
    EXPECT_EQ(database.GetWellPosition()->GetDataCount(), 1);
    EXPECT_EQ(database.GetWellData("W1"), nullptr);
    EXPECT_EQ(database.GetWellStratum(0, 0), nullptr);  // index 0 is W2 now
    EXPECT_EQ(database.GetStratumCount(0), 1);          // the catalogue stays

    database.ClearData();
    EXPECT_EQ(database.GetWellPosition()->GetDataCount(), 0);
    EXPECT_EQ(database.GetWellData("W2"), nullptr);
    EXPECT_EQ(database.GetStratumCount(0), 0);
    EXPECT_EQ(database.GetGradeMax(), -1);
    EXPECT_EQ(database.GetModifyFlag(), 0);
    EXPECT_EQ(database.GetWellConnectionManager()->GetGrade(), -1);
}

TEST(WellDataManagerTest, SettingsAndSubManagers)
{
    CWellDataManager database;
    EXPECT_EQ(database.GetGradeMax(), -1);
    EXPECT_EQ(database.GetSedimentUnitGrade(), 2);
    EXPECT_EQ(database.GetModifyFlag(), 0);
    database.SetGradeMax(3);
    database.SetModifyFlag(1);
    EXPECT_EQ(database.GetGradeMax(), 3);
    EXPECT_EQ(database.GetModifyFlag(), 1);

    ASSERT_NE(database.GetWellConnectionManager(), nullptr);
    database.GetWellConnectionManager()->SetGrade(-1);
    EXPECT_EQ(database.GetWellConnectionManager()->GetGrade(), -1);

    CWellLogTypeManager& units = *database.GetWellLogTypeManager();
    units.SetUnitByType("Rt", "ohmm");
    EXPECT_EQ(units.GetUnitByType("RT"), CString("ohmm"));
    EXPECT_EQ(units.GetUnitByType("rt"), CString("ohmm"));
    EXPECT_EQ(units.GetUnitByType("SP"), CString());
    EXPECT_EQ(units.GetUnitByType(nullptr), CString());
}

}  // namespace
