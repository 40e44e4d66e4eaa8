#include <gtest/gtest.h>

#include <filesystem>

#include "core/CORQLogDataManager.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"

namespace {

constexpr const char* kPerforationFiles[] = {"ShootParDQ9.cfg", "ShootParDQTT.cfg", "FractureParam.cfg"};

FRACTUREPARAM Layer(const char* name, float sand)
{
    FRACTUREPARAM record;
    record.SetLayerName(name);
    record.m_fSand = sand;
    return record;
}

// Gives every perforation store something for the well.
void Fill(CORQLogDataManager& root, const char* wellName)
{
    root.GetShootParDQTTManager()->GetShootPar(wellName)->m_strType = "采油井";
    root.GetFractureParamManager()->GetFractureParam(wellName)->AddData(Layer("萨1", 2.0f));
    root.GetWellAuditingManager()->GetWellAuditing(wellName);
    root.GetWaterShootManager()->SetWellName(wellName);
    WATERSHOOT interval;
    interval.m_dTopDepth = 1000.0;
    interval.m_dThick = 2.0;
    root.GetWaterShootManager()->AddData(interval);
}

TEST(RootPerforationWiringTest, ExtensionManagersPointBackToTheRoot)
{
    CORQLogDataManager root;
    EXPECT_EQ(root.GetShootParDQTTManager()->GetORQLogDataManager(), &root);
    EXPECT_EQ(root.GetFractureParamManager()->GetORQLogDataManager(), &root);
    EXPECT_EQ(root.GetWellAuditingManager()->GetORQLogDataManager(), &root);
    EXPECT_EQ(root.GetShootParDQ9Manager(), root.GetShootParDQ9Manager());
    EXPECT_EQ(root.GetWaterShootManager(), root.GetWaterShootManager());
}

TEST(RootPerforationWiringTest, LoadSaveAndClearCarryTheSheetsAndKeepTheWaterInjection)
{
    ProjectWithWells field{"北1-1", "北1-2"};
    CORQLogDataManager& root = field.Root();
    root.LoadDataFromFile();
    ASSERT_EQ(root.GetShootParDQ9Manager()->GetDataCount(), 2);
    root.GetShootParDQ9Manager()->GetData("北1-2")->strType = "注水井";
    Fill(root, "北1-2");
    root.SaveDataToFile();
    for (const char* name : kPerforationFiles)
        EXPECT_TRUE(std::filesystem::exists(field.Project().SettingsFile(name))) << name;

    root.ClearData();
    EXPECT_EQ(root.GetShootParDQTTManager()->GetDataCount(), 0);
    EXPECT_EQ(root.GetFractureParamManager()->GetDataCount(), 0);
    EXPECT_EQ(root.GetWellAuditingManager()->GetDataCount(), 0);
    EXPECT_EQ(root.GetWaterShootManager()->GetDataCount(), 1);

    root.LoadDataFromFile();
    EXPECT_EQ(root.GetShootParDQ9Manager()->GetData("北1-2")->strType, CString("注水井"));
    EXPECT_EQ(root.GetShootParDQTTManager()->GetShootPar("北1-2")->m_strType, CString("采油井"));
    EXPECT_EQ(root.GetFractureParamManager()->GetFractureParam("北1-2")->GetSand("萨1"), 2.0f);
    EXPECT_EQ(root.GetWellAuditingManager()->GetDataCount(), 0);
}

TEST(RootPerforationWiringTest, DeletingAWellLeavesTheDQ9SheetAndTheWaterInjection)
{
    ProjectWithWells field{"北1-1", "北1-2"};
    CORQLogDataManager& root = field.Root();
    root.LoadDataFromFile();
    Fill(root, "北1-2");
    root.DeleteData("北1-2");
    EXPECT_EQ(root.GetShootParDQTTManager()->FindData("北1-2"), -1);
    EXPECT_EQ(root.GetFractureParamManager()->FindData("北1-2"), -1);
    EXPECT_EQ(root.GetWellAuditingManager()->FindData("北1-2"), -1);
    EXPECT_EQ(root.GetWaterShootManager()->GetDataCount(), 1);
    EXPECT_EQ(root.GetShootParDQ9Manager()->FindData("北1-2"), 1);
}

}  // namespace
