#include "strat/CGradeManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/SettingsFile.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"
#include "support/ScratchProject.h"

namespace {

using rawrecords::Record;
using Entry = std::pair<CString, CString>;

const Record kBegin{settings::kBeginRecord, {"GradeManager"}};
const Record kEnd{settings::kEndRecord, {}};

CGradeManager::GradeMap Defaults()
{
    return {{0, {"油组", "一级"}}, {1, {"小层", "二级"}}, {2, {"单元", "三级"}}};
}

TEST(CGradeManagerTest, StartsWithTheThreeDefaultLevels)
{
    const CGradeManager manager;
    EXPECT_EQ(manager.GetGradeMap(), Defaults());
    EXPECT_EQ(manager.GetDataCount(), 3);
    EXPECT_EQ(manager.GetData(1), Entry("小层", "二级"));
    EXPECT_EQ(manager.GetData(3), Entry());
    EXPECT_EQ(manager.GetGradeName("单元"), CString("三级"));
    EXPECT_EQ(manager.GetGrade("油组"), 0);
    EXPECT_EQ(manager.GetGrade("单元"), 2);
}

TEST(CGradeManagerTest, LookUpsByUnitKindTakeTheFirstEntryInKeyOrder)
{
    CGradeManager manager;
    manager.SetGradeMap({{4, {"小层", "一级"}}, {1, {"小层", "四级"}}, {2, {"单元", "六级"}}});
    EXPECT_EQ(manager.GetGradeName("小层"), CString("四级"));
    EXPECT_EQ(manager.GetGrade("小层"), 3);
    // A level the database does not name has no grade; an unknown kind has neither.
    EXPECT_EQ(manager.GetGradeName("单元"), CString("六级"));
    EXPECT_EQ(manager.GetGrade("单元"), -1);
    for (const char* unknown : {"油组", "小层 ", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(manager.GetGrade(unknown), -1);
        EXPECT_TRUE(manager.GetGradeName(unknown).IsEmpty());
    }
}

TEST(CGradeManagerTest, InitializeRestoresTheDefaultKeysAndKeepsOthers)
{
    CGradeManager manager;
    manager.SetGradeMap({{0, {"油组", "五级"}}, {5, {"砂组", "四级"}}});
    manager.Initialize();
    CGradeManager::GradeMap expected = Defaults();
    expected[5] = {"砂组", "四级"};
    EXPECT_EQ(manager.GetGradeMap(), expected);

    manager.Clear();
    EXPECT_EQ(manager.GetDataCount(), 0);
    EXPECT_EQ(manager.GetGrade("油组"), -1);
}

class GradeManagerFileTest : public ::testing::Test {
protected:
    void WriteFile(const std::vector<Record>& records)
    {
        ASSERT_TRUE(rawrecords::Write(m_project.SettingsFile("GradeManager.cfg"), records));
    }

    ScratchProject m_project;
    CGradeManager m_manager;
};

TEST_F(GradeManagerFileTest, SavedLevelsReadBackAsOneRecordOfTriples)
{
    const CGradeManager::GradeMap saved = {
        {0, {"油组", "二级"}}, {1, {"小层", "三级"}}, {2, {"单元", "五级"}}, {3, {"", ""}}};
    m_manager.SetGradeMap(saved);
    m_manager.SaveConFile();

    const std::vector<Record> expected = {
        kBegin,
        {settings::kValueRecord,
         {"m_mapitpGrade", 4, 0, "油组", "二级", 1, "小层", "三级", 2, "单元", "五级", 3, "", ""}},
        kEnd,
    };
    EXPECT_EQ(rawrecords::Read(m_project.SettingsFile("GradeManager.cfg")), expected);

    CGradeManager reader;
    reader.Clear();
    reader.ReadConFile();
    EXPECT_EQ(reader.GetGradeMap(), saved);
}

TEST_F(GradeManagerFileTest, EntriesTheFileLacksKeepTheirValues)
{
    WriteFile(
        {kBegin, {settings::kValueRecord, {"m_mapitpGrade", 2, 0, "油组", "二级", 1, "小层", "四级"}}, kEnd});
    m_manager.ReadConFile();
    EXPECT_EQ(m_manager.GetGradeMap(),
              (CGradeManager::GradeMap{{0, {"油组", "二级"}}, {1, {"小层", "四级"}}, {2, {"单元", "三级"}}}));
}

TEST_F(GradeManagerFileTest, CountBelowOneEndsTheReading)
{
    for (const int count : {0, -1, INT_MIN}) {
        WriteFile({kBegin,
                   {settings::kValueRecord, {"m_mapitpGrade", count, 0, "油组", "五级"}},
                   {settings::kValueRecord, {"m_mapitpGrade", 1, 1, "小层", "五级"}},
                   kEnd});
        m_manager.ReadConFile();
        EXPECT_EQ(m_manager.GetGradeMap(), Defaults()) << count;
    }
}

TEST_F(GradeManagerFileTest, CountBeyondTheElementsReadsTheWholeTriplesPresent)
{
    // The claimed count is far beyond the record; the last triple lacks its level.
    WriteFile({kBegin,
               {settings::kValueRecord,
                {"m_mapitpGrade", INT_MAX, 0, "油组", "二级", 7, "砂组", "三级", 1, "小层"}},
               {settings::kValueRecord, {"m_unknown", 1}},
               kEnd});
    m_manager.ReadConFile();
    CGradeManager::GradeMap expected = Defaults();
    expected[0] = {"油组", "二级"};
    expected[7] = {"砂组", "三级"};
    EXPECT_EQ(m_manager.GetGradeMap(), expected);
}

TEST_F(GradeManagerFileTest, MissingOrForeignFilesChangeNothing)
{
    m_manager.ReadConFile();
    EXPECT_EQ(m_manager.GetGradeMap(), Defaults());

    WriteFile({{settings::kValueRecord, {"m_mapitpGrade", 1, 0, "油组", "五级"}}, kEnd});
    m_manager.ReadConFile();
    EXPECT_EQ(m_manager.GetGradeMap(), Defaults());
}

TEST(GradeManagerSaveTest, MissingSettingsFolderWritesNothing)
{
    const ScratchProject project(false);
    CGradeManager manager;
    manager.SaveConFile();
    EXPECT_FALSE(std::filesystem::exists(project.Root() / "Log"));
}

}  // namespace
