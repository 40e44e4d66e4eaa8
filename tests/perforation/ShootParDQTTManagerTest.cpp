#include "perforation/CShootParDQTTManager.h"

#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"

namespace {

constexpr const char* kFileName = "ShootParDQTT.cfg";

TEST(ShootParDQTTManagerTest, EntriesAreMadeOnDemandAndTheFirstOfAWellIsRemoved)
{
    CShootParDQTTManager sheet;
    EXPECT_EQ(sheet.m_bDate, 1);
    SHOOTPAR_DQTT* made = sheet.GetShootPar("北1");
    EXPECT_EQ(made->m_strWellName, CString("北1"));
    EXPECT_TRUE(made->m_strModel1.IsEmpty());
    EXPECT_EQ(sheet.GetShootPar("北1"), made);
    SHOOTPAR_DQTT* lower = sheet.GetShootPar("b1");
    EXPECT_NE(sheet.GetShootPar("B1"), lower);
    EXPECT_EQ(sheet.FindData("B1"), 2);
    EXPECT_EQ(sheet.FindData("北9"), -1);

    sheet.DeleteWellData("b1");
    EXPECT_EQ(sheet.GetDataCount(), 2);
    EXPECT_EQ(sheet.FindData("B1"), 1);
    sheet.DeleteWellData("没有");
    EXPECT_EQ(sheet.GetDataCount(), 2);
}

TEST(ShootParDQTTManagerTest, SavedSheetReadsBackAndReadingTwiceDoublesTheEntries)
{
    ProjectWithWells field({"北1", "北2"});
    CShootParDQTTManager& sheet = *field.Root().GetShootParDQTTManager();
    sheet.m_strDesigner = "张三";
    sheet.m_strCheckPerson = "李四";
    sheet.m_strPassPerson = "王五";
    sheet.m_strOilField = "大庆油田";
    sheet.m_strDate = "2024年 3月 5日";
    sheet.m_bDate = 0;
    SHOOTPAR_DQTT* entry = sheet.GetShootPar("北2");
    entry->m_strType = "采油井";
    entry->m_strModel1 = "102枪";
    entry->m_strModel2 = "250型";
    entry->m_strModel3 = "2.5寸";
    entry->m_strProtect = "清水";
    entry->m_strPress1 = "3";
    entry->m_strPress2 = "12.5";
    entry->m_strHeight = "800";
    entry->m_strOilGas = "45";
    sheet.GetShootPar("gone");
    sheet.GetShootPar("北1");
    sheet.SaveConFile();

    CShootParDQTTManager read;
    read.SetORQLogDataManager(&field.Root());
    read.ReadConFile();
    EXPECT_EQ(read.m_strDesigner, CString("张三"));
    EXPECT_EQ(read.m_strCheckPerson, CString("李四"));
    EXPECT_EQ(read.m_strPassPerson, CString("王五"));
    EXPECT_EQ(read.m_strOilField, CString("大庆油田"));
    EXPECT_EQ(read.m_strDate, CString("2024年 3月 5日"));
    EXPECT_EQ(read.m_bDate, 0);
    ASSERT_EQ(read.GetDataCount(), 2);
    const SHOOTPAR_DQTT* back = read.GetData(0);
    EXPECT_EQ(back->m_strWellName, CString("北2"));
    EXPECT_EQ(back->m_strType, CString("采油井"));
    EXPECT_EQ(back->m_strModel1, CString("102枪"));
    EXPECT_EQ(back->m_strModel2, CString("250型"));
    EXPECT_EQ(back->m_strModel3, CString("2.5寸"));
    EXPECT_EQ(back->m_strProtect, CString("清水"));
    EXPECT_EQ(back->m_strPress1, CString("3"));
    EXPECT_EQ(back->m_strPress2, CString("12.5"));
    EXPECT_EQ(back->m_strHeight, CString("800"));
    EXPECT_EQ(back->m_strOilGas, CString("45"));
    EXPECT_EQ(read.GetData(1)->m_strWellName, CString("北1"));

    read.ReadConFile();
    ASSERT_EQ(read.GetDataCount(), 4);
    EXPECT_EQ(read.GetShootPar("北2"), read.GetData(0));
    read.DeleteWellData("北2");
    EXPECT_EQ(read.FindData("北2"), 1);
    EXPECT_EQ(read.GetDataCount(), 3);
}

TEST(ShootParDQTTManagerTest, WithoutDatabaseEveryEntryIsKeptSoASaveLosesNothing)
{
    ScratchProject project;
    CShootParDQTTManager sheet;
    sheet.GetShootPar("A")->m_strType = "采油井";
    sheet.GetShootPar("B");
    sheet.SaveConFile();

    CORQLogDataManager rootWithoutDatabase;
    CShootParDQTTManager read;
    read.SetORQLogDataManager(&rootWithoutDatabase);
    read.ReadConFile();
    ASSERT_EQ(read.GetDataCount(), 2);
    EXPECT_EQ(read.GetShootPar("A")->m_strType, CString("采油井"));
    EXPECT_THROW(read.GetData(2), CInvalidArgException);
}

TEST(ShootParDQTTManagerTest, ACountLongerThanTheListReadsWhatIsThere)
{
    ProjectWithWells field({"A"});
    ASSERT_TRUE(rawrecords::Write(field.Project().SettingsFile(kFileName),
                                  {{settings::kBeginRecord, {}},
                                   {settings::kValueRecord, {"m_DataArray", 1000000}},
                                   {settings::kBeginRecord, {}},
                                   {settings::kValueRecord, {"m_strWellName", "A"}},
                                   {settings::kEndRecord, {}},
                                   {settings::kEndRecord, {}}}));
    CShootParDQTTManager& sheet = *field.Root().GetShootParDQTTManager();
    sheet.ReadConFile();
    EXPECT_EQ(sheet.GetDataCount(), 1);
}

}  // namespace
