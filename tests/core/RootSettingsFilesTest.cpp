#include <gtest/gtest.h>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"
#include "support/ScratchProject.h"

namespace {

using rawrecords::Element;
using rawrecords::Record;

CStringArray List(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items) list.Add(item);
    return list;
}

CStringArray SandGroups(const CORQLogDataManager& root)
{
    CStringArray names;
    for (int i = 0; i < root.GetSandGroupCount(); ++i) names.Add(root.GetSandGroup(i));
    return names;
}

CStringArray FinishList()
{
    CStringArray list;
    CSchemeManager::GetArrayFinish(list);
    return list;
}

const Record kStart{settings::kBeginRecord, {"Start"}};
const Record kEnd{settings::kEndRecord, {}};

// The scheme lists belong to the class: every test starts them empty.
class RootSettingsFilesTest : public ::testing::Test {
protected:
    RootSettingsFilesTest() { CSchemeManager::SetArrayFinish({}); }
    ~RootSettingsFilesTest() override { CSchemeManager::SetArrayFinish({}); }

    void Write(const char* fileName, const std::vector<Record>& records)
    {
        ASSERT_TRUE(rawrecords::Write(m_project.SettingsFile(fileName), records));
    }

    ScratchProject m_project;
    CORQLogDataManager m_root;
};

TEST_F(RootSettingsFilesTest, SettingsFileRoundTripsTheGradesAndBothSchemes)
{
    m_root.SetGradeFracture(3);
    m_root.SetGradeGroup(1);
    m_root.SetGradeStratum(2);
    m_root.SetGradeSediment(4);
    m_root.GetFractureSchemeManager()->m_strWellName = "北1-1";
    m_root.GetFractureSchemeManager()->m_iSandType = 2;
    m_root.GetFinishSchemeManager()->m_strBoss = "王五";
    CSchemeManager::SetArrayFinish(List({"射孔完井", "裸眼"}));
    ASSERT_EQ(m_root.SaveORQLogDataManager(), 1);

    const std::vector<Record> records = rawrecords::Read(m_project.SettingsFile("ORQLogData.cfg"));
    ASSERT_EQ(records.size(), 1u + 4 + 2 * (1 + 23) + 1);
    EXPECT_EQ(records[0], kStart);
    EXPECT_EQ(records[1].elements, (std::vector<Element>{"m_iGradeFracture", 3}));
    EXPECT_EQ(records[4].elements, (std::vector<Element>{"m_iGradeSediment", 4}));
    EXPECT_EQ(records[5], (Record{settings::kValueRecord, {"m_FractureScheme"}}));
    EXPECT_EQ(records[6], (Record{settings::kBeginRecord, {}}));
    EXPECT_EQ(records[29], (Record{settings::kValueRecord, {"m_FinishScheme"}}));
    EXPECT_EQ(records.back(), kEnd);

    CSchemeManager::SetArrayFinish(List({"other"}));
    CORQLogDataManager reader;
    ASSERT_EQ(reader.ReadORQLogDataManager(), 1);
    EXPECT_EQ(reader.GetGradeFracture(), 3);
    EXPECT_EQ(reader.GetGradeGroup(), 1);
    EXPECT_EQ(reader.GetGradeStratum(), 2);
    EXPECT_EQ(reader.GetGradeSediment(), 4);
    EXPECT_EQ(reader.GetFractureSchemeManager()->m_strWellName, CString("北1-1"));
    EXPECT_EQ(reader.GetFractureSchemeManager()->m_iSandType, 2);
    EXPECT_TRUE(reader.GetFinishSchemeManager()->m_strWellName.IsEmpty());
    EXPECT_EQ(reader.GetFinishSchemeManager()->m_strBoss, CString("王五"));
    EXPECT_EQ(FinishList(), List({"射孔完井", "裸眼"}));
}

TEST_F(RootSettingsFilesTest, ClassWideListsEndAsTheFinishBlockHoldsThem)
{
    Write("ORQLogData.cfg", {kStart,
                             {settings::kValueRecord, {"m_FractureScheme"}},
                             {settings::kBeginRecord, {}},
                             {settings::kValueRecord, {"m_strarrayFinish", 1, "压裂块"}},
                             kEnd,
                             {settings::kValueRecord, {"m_FinishScheme"}},
                             {settings::kBeginRecord, {}},
                             {settings::kValueRecord, {"m_strarrayFinish", 2, "完井块", "二"}},
                             kEnd,
                             kEnd});
    ASSERT_EQ(m_root.ReadORQLogDataManager(), 1);
    EXPECT_EQ(FinishList(), List({"完井块", "二"}));
}

TEST_F(RootSettingsFilesTest, FractureGradeStartsAtOneAndOtherGradesKeepWhatTheFileLacks)
{
    m_root.SetGradeFracture(4);
    m_root.SetGradeGroup(2);
    EXPECT_EQ(m_root.ReadORQLogDataManager(), 0);  // no file yet
    EXPECT_EQ(m_root.GetGradeFracture(), 1);
    EXPECT_EQ(m_root.GetGradeGroup(), 2);

    m_root.SetGradeFracture(4);
    Write("ORQLogData.cfg", {kStart, {settings::kValueRecord, {"m_iGradeStratum", 3}}, kEnd});
    EXPECT_EQ(m_root.ReadORQLogDataManager(), 1);
    EXPECT_EQ(m_root.GetGradeFracture(), 1);
    EXPECT_EQ(m_root.GetGradeGroup(), 2);
    EXPECT_EQ(m_root.GetGradeStratum(), 3);
    EXPECT_EQ(m_root.GetGradeSediment(), 2);
}

TEST_F(RootSettingsFilesTest, SandGroupFileRoundTripsAndAnEmptyListIsWrittenWithCountZero)
{
    m_root.SetSandGroups(2, List({"萨一1", "萨一3", "萨一1"}));
    ASSERT_EQ(m_root.SaveSandGroupToFile(), 1);
    CORQLogDataManager reader;
    ASSERT_EQ(reader.ReadSandGroupFromFile(), 1);
    EXPECT_EQ(reader.GetGradeSandGroup(), 2);
    EXPECT_EQ(SandGroups(reader), List({"萨一1", "萨一3", "萨一1"}));

    m_root.SetSandGroups(0, {});
    ASSERT_EQ(m_root.SaveSandGroupToFile(), 1);
    EXPECT_EQ(rawrecords::Read(m_project.SettingsFile("SandGroup.cfg")),
              (std::vector<Record>{kStart,
                                   {settings::kValueRecord, {"m_iGradeSandGroup", 0}},
                                   {settings::kValueRecord, {"SandGroup", 0}},
                                   kEnd}));
}

TEST_F(RootSettingsFilesTest, SandGroupCountReplacesTheListOnlyWhenItNamesSome)
{
    struct Case {
        std::vector<Element> record;
        CStringArray expected;
    };
    const Case cases[] = {
        {{"SandGroup", 0}, List({"萨一1"})},
        {{"SandGroup"}, List({"萨一1"})},
        {{"SandGroup", -3, "a"}, List({"萨一1"})},
        {{"SandGroup", 2, "葡一1", "葡一2"}, List({"葡一1", "葡一2"})},
        {{"SandGroup", 1000000, "葡一1"}, List({"葡一1"})},
    };
    for (const Case& c : cases) {
        m_root.SetSandGroups(1, List({"萨一1"}));
        Write("SandGroup.cfg", {kStart, {settings::kValueRecord, c.record}, kEnd});
        EXPECT_EQ(m_root.ReadSandGroupFromFile(), 1);
        EXPECT_EQ(SandGroups(m_root), c.expected);
    }
}

TEST_F(RootSettingsFilesTest, ReadersOfFilesThatDoNotStartWithABeginRecordChangeNothing)
{
    m_root.SetSandGroups(3, List({"萨一1"}));
    m_root.SetGradeGroup(2);
    for (const char* fileName : {"SandGroup.cfg", "ORQLogData.cfg"}) {
        Write(fileName, {{settings::kValueRecord, {"m_iGradeSandGroup", 0}},
                         {settings::kValueRecord, {"m_iGradeGroup", 0}},
                         {settings::kValueRecord, {"SandGroup", 1, "x"}},
                         kEnd});
    }
    EXPECT_EQ(m_root.ReadSandGroupFromFile(), 0);
    EXPECT_EQ(m_root.ReadORQLogDataManager(), 0);
    EXPECT_EQ(m_root.GetGradeSandGroup(), 3);
    EXPECT_EQ(m_root.GetGradeGroup(), 2);
    EXPECT_EQ(SandGroups(m_root), List({"萨一1"}));
}

TEST_F(RootSettingsFilesTest, SandGroupLookUps)
{
    m_root.SetSandGroups(1, List({"萨一1", "萨一2"}));
    EXPECT_EQ(m_root.GetSandGroupCount(), 2);
    EXPECT_EQ(m_root.GetSandGroup(1), CString("萨一2"));
    for (const int outside : {-1, 2, 100}) EXPECT_TRUE(m_root.GetSandGroup(outside).IsEmpty());
    EXPECT_EQ(m_root.IsInSandGroupOfStratum("萨一2"), 1);
    EXPECT_EQ(m_root.IsInSandGroupOfStratum("萨一2 "), 0);
    EXPECT_EQ(m_root.IsInSandGroupOfStratum(nullptr), 0);
}

TEST_F(RootSettingsFilesTest, SaveLoadAndClearRunOverTheRootsFiles)
{
    m_root.SetGradeGroup(1);
    m_root.SetGradeStratum(1);
    m_root.SetGradeSediment(3);
    m_root.SetSandGroups(0, List({"萨一"}));
    m_root.GetFinishSchemeManager()->m_strOil = "3.5";
    m_root.GetGradeManager()->SetGradeMap({{0, {"油组", "二级"}}});
    m_root.SaveDataToFile();
    // The grade levels are saved only when their dialog is confirmed.
    EXPECT_FALSE(std::filesystem::exists(m_project.SettingsFile("GradeManager.cfg")));
    EXPECT_TRUE(std::filesystem::exists(m_project.SettingsFile("SandGroup.cfg")));

    m_root.ClearData();
    EXPECT_EQ(m_root.GetGradeManager()->GetDataCount(), 0);
    EXPECT_EQ(m_root.GetSandGroupCount(), 0);
    EXPECT_EQ(m_root.GetGradeSediment(), 3);
    EXPECT_EQ(m_root.GetGradeSandGroup(), 0);
    EXPECT_EQ(m_root.GetFinishSchemeManager()->m_strOil, CString("3.5"));

    CORQLogDataManager loaded;
    loaded.LoadDataFromFile();
    EXPECT_EQ(loaded.GetGradeGroup(), 1);
    EXPECT_EQ(loaded.GetGradeStratum(), 1);
    EXPECT_EQ(loaded.GetGradeSediment(), 3);
    EXPECT_EQ(loaded.GetGradeSandGroup(), 0);
    EXPECT_EQ(SandGroups(loaded), List({"萨一"}));
    EXPECT_EQ(loaded.GetFinishSchemeManager()->m_strOil, CString("3.5"));
    EXPECT_EQ(loaded.GetGradeManager()->GetGradeName("油组"), CString("一级"));

    // Loading into a cleared root restores the default levels before reading them.
    m_root.GetGradeManager()->SetGradeMap({{0, {"油组", "二级"}}, {1, {"小层", "五级"}}});
    m_root.GetGradeManager()->SaveConFile();
    m_root.ClearData();
    m_root.LoadDataFromFile();
    EXPECT_EQ(m_root.GetGradeManager()->GetGradeMap(),
              (CGradeManager::GradeMap{{0, {"油组", "二级"}}, {1, {"小层", "五级"}}, {2, {"单元", "三级"}}}));
}

TEST(RootFreshProjectTest, LoadingAProjectWithoutSettingsKeepsTheDefaults)
{
    const ScratchProject project;
    CORQLogDataManager root;
    root.SetGradeFracture(3);
    root.LoadDataFromFile();
    EXPECT_EQ(root.GetGradeFracture(), 1);
    EXPECT_EQ(root.GetGradeGroup(), 0);
    EXPECT_EQ(root.GetGradeStratum(), 1);
    EXPECT_EQ(root.GetGradeSediment(), 2);
    EXPECT_EQ(root.GetGradeSandGroup(), 1);
    EXPECT_EQ(root.GetSandGroupCount(), 0);
    EXPECT_EQ(root.GetGradeManager()->GetDataCount(), 3);
}

TEST(RootFreshProjectTest, SavingWithoutASettingsFolderWritesNothing)
{
    const ScratchProject project(false);
    CORQLogDataManager root;
    EXPECT_EQ(root.SaveSandGroupToFile(), 0);
    EXPECT_EQ(root.SaveORQLogDataManager(), 0);
    root.SaveDataToFile();
    EXPECT_FALSE(std::filesystem::exists(project.Root() / "Log"));
}

}  // namespace
