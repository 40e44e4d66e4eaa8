#include "perforation/CShootParDQ9Manager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"
#include "support/ScratchProject.h"
#include "utility/ProjectPath.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

using rawrecords::Record;

constexpr const char* kFileName = "ShootParDQ9.cfg";

// A scratch project named "北油田" with a database of the given wells, in that order.
class DQ9Project {
public:
    explicit DQ9Project(std::initializer_list<const char*> wellNames)
    {
        AfxSetProjectName("北油田");
        for (const char* wellName : wellNames) AddWell(wellName);
    }
    ~DQ9Project() { AfxSetProjectName(""); }
    DQ9Project(const DQ9Project&) = delete;
    DQ9Project& operator=(const DQ9Project&) = delete;

    void AddWell(const char* wellName) { CWellFieldBuilder(m_database).Well(wellName, m_x += 100.0, 0.0); }
    CWellDataManager& Database() { return m_database; }
    const ScratchProject& Project() const { return m_project; }

    // A sheet as the root loads it: the database given, then Initialize.
    CShootParDQ9Manager& Loaded(CShootParDQ9Manager& sheet)
    {
        sheet.SetWellDataManager(&m_database);
        sheet.Initialize();
        return sheet;
    }

private:
    ScratchProject m_project;
    CWellDataManager m_database;
    double m_x = 0.0;
};

std::vector<std::string> Names(CShootParDQ9Manager& sheet)
{
    std::vector<std::string> names;
    const int count = sheet.GetDataCount();
    const SHOOTPAR_DQ9* entries = sheet.GetDataBuf();
    for (int i = 0; i < count; ++i) names.push_back(entries[i].strWellName.str());
    return names;
}

TEST(ShootParDQ9ManagerTest, FreshSheetHasTheHeaderDefaultsAndEmptyEntries)
{
    DQ9Project field({"北2", "北1"});
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    EXPECT_EQ(sheet.m_bDate, 1);
    EXPECT_EQ(sheet.m_bShoot, 1);
    EXPECT_EQ(sheet.m_bShootAdd, 1);
    EXPECT_EQ(sheet.m_strOilField, CString("北油田"));
    EXPECT_TRUE(sheet.m_strDrawPerson.IsEmpty() && sheet.m_strCheckPerson.IsEmpty() &&
                sheet.m_strPassPerson.IsEmpty() && sheet.m_strDate.IsEmpty());
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"北1", "北2"}));
    const SHOOTPAR_DQ9* entry = sheet.GetData("北1");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->strType.IsEmpty() && entry->strRequest.IsEmpty() && entry->strReMark.IsEmpty());
    EXPECT_EQ(entry->bInspect, 0);
    EXPECT_EQ(sheet.GetData("北9"), nullptr);
    EXPECT_EQ(sheet.FindData("北9"), -1);
}

TEST(ShootParDQ9ManagerTest, ProjectWithoutWellsHasAnEmptySheetAndDoesNotReadTheFile)
{
    DQ9Project field({});
    ASSERT_TRUE(rawrecords::Write(field.Project().SettingsFile(kFileName),
                                  {{settings::kBeginRecord, {"Start"}},
                                   {settings::kValueRecord, {"m_strDrawPerson", "张三"}},
                                   {settings::kEndRecord, {}}}));
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    EXPECT_EQ(sheet.GetDataCount(), 0);
    EXPECT_EQ(sheet.GetDataBuf(), nullptr);
    EXPECT_TRUE(sheet.m_strDrawPerson.IsEmpty());
}

TEST(ShootParDQ9ManagerTest, SheetFollowsTheDatabaseWells)
{
    DQ9Project field({"b", "B", "a"});
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    sheet.GetData("b")->strType = "采油井";
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"B", "a", "b"}));

    field.AddWell("C");
    EXPECT_EQ(sheet.GetDataCount(), 4);
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"B", "C", "a", "b"}));
    EXPECT_TRUE(sheet.GetData("C")->strType.IsEmpty());

    // One well gone and one come keeps the count: the change is still seen.
    field.Database().DeleteWell("a");
    field.AddWell("D");
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"B", "C", "D", "b"}));
    EXPECT_EQ(sheet.GetData("b")->strType, CString("采油井"));

    for (const char* wellName : {"B", "C", "D", "b"}) field.Database().DeleteWell(wellName);
    EXPECT_EQ(sheet.GetDataCount(), 0);
}

TEST(ShootParDQ9ManagerTest, EntriesChangedThroughTheSheetAreReconciledAgain)
{
    DQ9Project field({"A", "B"});
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    ASSERT_EQ(sheet.GetDataCount(), 2);
    sheet.GetDataBuf()[0].strWellName = "Z";
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A", "B"}));
    sheet.DeleteData(0);
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A", "B"}));
}

TEST(ShootParDQ9ManagerTest, SavedSheetIsReadBackOntoItsOwnWellsWhateverTheOrder)
{
    DQ9Project field({"北1", "北2", "北3"});
    {
        CShootParDQ9Manager sheet;
        field.Loaded(sheet);
        sheet.m_strDrawPerson = "张三";
        sheet.m_strCheckPerson = "李四";
        sheet.m_strPassPerson = "王五";
        sheet.m_bDate = 0;
        sheet.m_strDate = "2024年 3月 5日";
        sheet.m_strOilField = "大庆油田";
        sheet.m_bShoot = 0;
        sheet.m_bShootAdd = 1;
        SHOOTPAR_DQ9* entry = sheet.GetData("北3");
        entry->strType = "注水井";
        entry->strWeb = "基础井网";
        entry->strMode = "射孔完井";
        entry->strQuality = "合格";
        entry->strLiquid = "12.5";
        entry->strOil = "3.2";
        entry->strDepth = "0.45";
        entry->bInspect = 1;
        entry->strRequest = "第一行\r\n第二行";
        entry->strReMark = "";
        sheet.GetData("北1")->strType = "采油井";
        sheet.SaveConFile();
    }
    // The database now lists the wells in another order, one of them gone.
    field.Database().DeleteWell("北1");
    field.Database().DeleteWell("北2");
    field.AddWell("北2");
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    EXPECT_EQ(sheet.m_strDrawPerson, CString("张三"));
    EXPECT_EQ(sheet.m_strCheckPerson, CString("李四"));
    EXPECT_EQ(sheet.m_strPassPerson, CString("王五"));
    EXPECT_EQ(sheet.m_bDate, 0);
    EXPECT_EQ(sheet.m_strDate, CString("2024年 3月 5日"));
    EXPECT_EQ(sheet.m_strOilField, CString("大庆油田"));
    EXPECT_EQ(sheet.m_bShoot, 0);
    EXPECT_EQ(sheet.m_bShootAdd, 1);
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"北2", "北3"}));
    const SHOOTPAR_DQ9* entry = sheet.GetData("北3");
    EXPECT_EQ(entry->strType, CString("注水井"));
    EXPECT_EQ(entry->strWeb, CString("基础井网"));
    EXPECT_EQ(entry->strMode, CString("射孔完井"));
    EXPECT_EQ(entry->strQuality, CString("合格"));
    EXPECT_EQ(entry->strLiquid, CString("12.5"));
    EXPECT_EQ(entry->strOil, CString("3.2"));
    EXPECT_EQ(entry->strDepth, CString("0.45"));
    EXPECT_EQ(entry->bInspect, 1);
    EXPECT_EQ(entry->strRequest, CString("第一行\r\n第二行"));
    EXPECT_TRUE(sheet.GetData("北2")->strType.IsEmpty());
}

TEST(ShootParDQ9ManagerTest, ReadingReusesOneEntryAndStopsAtAnEmptyList)
{
    DQ9Project field({"A", "B"});
    const Record begin{settings::kBeginRecord, {}};
    const Record end{settings::kEndRecord, {}};
    ASSERT_TRUE(rawrecords::Write(field.Project().SettingsFile(kFileName),
                                  {{settings::kBeginRecord, {"Start"}},
                                   {settings::kValueRecord, {"CShootParDQ9Manager", 3}},
                                   begin,
                                   {settings::kValueRecord, {"strWellName", "B"}},
                                   {settings::kValueRecord, {"strType", "采油井"}},
                                   {settings::kValueRecord, {"bInspect", 1}},
                                   end,
                                   begin,
                                   {settings::kValueRecord, {"strWellName", "gone"}},
                                   {settings::kValueRecord, {"strType", "注水井"}},
                                   end,
                                   begin,
                                   {settings::kValueRecord, {"strWellName", "A"}},
                                   end,
                                   {settings::kValueRecord, {"m_strDrawPerson", "张三"}},
                                   end}));
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    // A's entry lacked its type and flag: it keeps those of the entry read before it.
    EXPECT_EQ(sheet.GetData("A")->strType, CString("注水井"));
    EXPECT_EQ(sheet.GetData("A")->bInspect, 1);
    EXPECT_EQ(sheet.GetData("B")->strType, CString("采油井"));
    EXPECT_EQ(sheet.GetDataCount(), 2);
    EXPECT_EQ(sheet.m_strDrawPerson, CString("张三"));

    ASSERT_TRUE(rawrecords::Write(field.Project().SettingsFile(kFileName),
                                  {{settings::kBeginRecord, {"Start"}},
                                   {settings::kValueRecord, {"CShootParDQ9Manager", 0}},
                                   {settings::kValueRecord, {"m_strDrawPerson", "李四"}},
                                   end}));
    sheet.ReadConFile();
    EXPECT_EQ(sheet.m_strDrawPerson, CString("张三"));
}

TEST(ShootParDQ9ManagerTest, OutOfRangeRequestsLeaveTheSheetIntact)
{
    DQ9Project field({"A", "B"});
    CShootParDQ9Manager sheet;
    field.Loaded(sheet);
    sheet.GetData("B")->strType = "采油井";
    sheet.SaveConFile();

    EXPECT_THROW(sheet.DeleteData(2), CInvalidArgException);
    EXPECT_THROW(sheet.DeleteData(-1), CInvalidArgException);
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A", "B"}));

    // B's index in the database lies beyond a sheet that holds only A.
    sheet.DeleteData(1);
    sheet.ReadConFile();
    EXPECT_EQ(sheet.FindData("B"), -1);
    EXPECT_EQ(sheet.FindData("A"), 0);
}

TEST(ShootParDQ9ManagerTest, WithoutDatabaseNothingIsReconciledOrRead)
{
    DQ9Project field({"A"});
    CShootParDQ9Manager sheet;
    sheet.Initialize();
    sheet.ReadConFile();
    EXPECT_EQ(sheet.GetDataCount(), 0);
    EXPECT_EQ(sheet.GetDataBuf(), nullptr);
}

}  // namespace
