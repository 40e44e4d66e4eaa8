#include "strat/CGradeSetDlg.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/CORQLogDataManager.h"
#include "dialogs/ResourceIds.h"
#include "framework/dialog/ScriptedMessageBox.h"
#include "framework/dialog/ScriptedModalDriver.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"
#include "support/ScratchProject.h"

namespace {

constexpr const char* kOrderMessage =
    "油组级别必须小于等于小层，小层级别必须小于等于单元，请重新设置对应关系！";

CGridCtrl& Grid(CDialog& dialog) { return dialog.GetControl<CGridCtrl>(IDC_GRADE_GRID); }

// The user picks the levels of the oil group, sub-layer and unit rows.
ScriptedModalDriver::Step PickLevels(const char* group, const char* stratum, const char* sediment)
{
    return [=](CDialog& dialog) {
        CGridCtrl& grid = Grid(dialog);
        EXPECT_TRUE(grid.EditCell(1, 1, group));
        EXPECT_TRUE(grid.EditCell(2, 1, stratum));
        EXPECT_TRUE(grid.EditCell(3, 1, sediment));
    };
}

struct RootGrades {
    int group, stratum, sediment;
    friend bool operator==(const RootGrades&, const RootGrades&) = default;
};

class GradeSetDlgTest : public ::testing::Test {
protected:
    GradeSetDlgTest() { AfxSetORQLogDataManager(&m_root); }
    ~GradeSetDlgTest() override { AfxSetORQLogDataManager(nullptr); }

    int Run(ScriptedModalDriver& user)
    {
        const ModalDriverScope scope(user);
        return m_root.GetGradeManager()->SetupGradeDialog();
    }

    RootGrades Grades() const
    {
        return {m_root.GetGradeGroup(), m_root.GetGradeStratum(), m_root.GetGradeSediment()};
    }
    bool FileWritten() const { return std::filesystem::exists(m_project.SettingsFile("GradeManager.cfg")); }

    ScratchProject m_project;
    CORQLogDataManager m_root;
    ScriptedMessageBox m_messages;
    MessageBoxScope m_messageScope{m_messages};
};

TEST_F(GradeSetDlgTest, OpensWithOneRowPerUnitKindAndTheFiveLevelsToPickFrom)
{
    m_root.GetGradeManager()->SetGradeMap(
        {{0, {"油组", "一级"}}, {1, {"小层", "二级"}}, {2, {"单元", "三级"}}, {5, {"砂组", "四级"}}});
    CStringArray levels;
    for (const char* level : {"一级", "二级", "三级", "四级", "五级"}) levels.Add(level);
    ScriptedModalDriver user{
        [&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), CString("分层级别设置"));
            const CGridCtrl& grid = Grid(dialog);
            ASSERT_EQ(grid.GetRowCount(), 5);
            ASSERT_EQ(grid.GetColumnCount(), 2);
            EXPECT_EQ(grid.GetFixedRowCount(), 1);
            EXPECT_EQ(grid.GetFixedColumnCount(), 1);
            EXPECT_EQ(grid.GetItemText(0, 0), CString("名称"));
            EXPECT_EQ(grid.GetItemText(0, 1), CString("级别"));
            EXPECT_EQ(grid.GetColumnWidth(0), 80);
            EXPECT_EQ(grid.GetColumnWidth(1), 120);
            EXPECT_EQ(grid.GetItemFormat(2, 1), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            EXPECT_TRUE(grid.GetSingleRowSelection());
            EXPECT_FALSE(grid.GetRowResize());
            // An entry under an unexpected key is shown in key order rather than dropped.
            EXPECT_EQ(grid.GetItemText(4, 0), CString("砂组"));
            EXPECT_EQ(grid.GetItemText(4, 1), CString("四级"));
            EXPECT_EQ(grid.GetItemText(2, 0), CString("小层"));
            EXPECT_EQ(grid.GetCellType(2, 1), GridCellKind::DropDownList);
            EXPECT_EQ(grid.GetCellOptions(2, 1), levels);
            EXPECT_FALSE(grid.IsCellEditable(2, 0));
            EXPECT_FALSE(Grid(dialog).EditCell(2, 1, "六级"));
        },
        ScriptedModalDriver::Click(IDCANCEL),
    };
    EXPECT_EQ(Run(user), 0);
    EXPECT_TRUE(user.Finished());
}

TEST_F(GradeSetDlgTest, LevelsInOrderAreStoredSavedAndGivenToTheRoot)
{
    struct Case {
        const char* levels[3];
        RootGrades grades;
    };
    const Case cases[] = {
        {{"一级", "一级", "二级"}, {0, 0, 1}},
        {{"一级", "三级", "五级"}, {0, 2, 4}},
        {{"四级", "四级", "四级"}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grades.sediment);
        ScriptedModalDriver user{PickLevels(c.levels[0], c.levels[1], c.levels[2]),
                                 ScriptedModalDriver::Click(IDOK)};
        EXPECT_EQ(Run(user), 1);
        EXPECT_EQ(Grades(), c.grades);
        EXPECT_TRUE(m_messages.Requests().empty());
        const CGradeManager::GradeMap expected = {
            {0, {"油组", c.levels[0]}}, {1, {"小层", c.levels[1]}}, {2, {"单元", c.levels[2]}}};
        EXPECT_EQ(m_root.GetGradeManager()->GetGradeMap(), expected);
        CGradeManager reread;
        reread.Clear();
        reread.ReadConFile();
        EXPECT_EQ(reread.GetGradeMap(), expected);
    }
    // The file holds the last confirmed levels as three triples.
    const std::vector<rawrecords::Record> records =
        rawrecords::Read(m_project.SettingsFile("GradeManager.cfg"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].elements, (std::vector<rawrecords::Element>{"m_mapitpGrade", 3, 0, "油组", "四级", 1,
                                                                     "小层", "四级", 2, "单元", "四级"}));
}

TEST_F(GradeSetDlgTest, LevelsOutOfOrderAreRefusedAndTheDialogStaysOpen)
{
    const char* const refused[][3] = {
        {"二级", "一级", "三级"},
        {"一级", "三级", "二级"},
    };
    for (const auto& levels : refused) {
        SCOPED_TRACE(levels[1]);
        ScriptedMessageBox messages;
        const MessageBoxScope messageScope(messages);
        messages.AddReply(IDNO);  // the answer does not matter
        ScriptedModalDriver user{
            PickLevels(levels[0], levels[1], levels[2]),
            ScriptedModalDriver::Click(IDOK),
            ScriptedModalDriver::Click(IDOK),
            [&levels](CDialog& dialog) {
                EXPECT_TRUE(dialog.IsOpen());
                EXPECT_EQ(Grid(dialog).GetItemText(1, 1), CString(levels[0]));
                EXPECT_EQ(Grid(dialog).GetItemText(2, 1), CString(levels[1]));
            },
            ScriptedModalDriver::Click(IDCANCEL),
        };
        EXPECT_EQ(Run(user), 0);
        EXPECT_TRUE(user.Finished());
        ASSERT_EQ(messages.Requests().size(), 2u);
        for (const ShownMessage& shown : messages.Requests()) {
            EXPECT_EQ(shown.text, CString(kOrderMessage));
            EXPECT_EQ(shown.kind, MessageBoxKind::YesNoQuestion);
        }
        EXPECT_EQ(m_root.GetGradeManager()->GetGradeName("油组"), CString("一级"));
        EXPECT_EQ(Grades(), (RootGrades{0, 1, 2}));
        EXPECT_FALSE(FileWritten());
    }
}

TEST_F(GradeSetDlgTest, UnitKindWithoutAKnownLevelIsRefusedRatherThanGivingTheRootNoGrade)
{
    // Levels read from a hand-made file, or none at all after the project was cleared.
    const CGradeManager::GradeMap broken[] = {
        {{0, {"油组", "一级"}}, {1, {"小层", "第二级"}}, {2, {"单元", "三级"}}},
        {},
    };
    for (const CGradeManager::GradeMap& levels : broken) {
        m_root.GetGradeManager()->SetGradeMap(levels);
        ScriptedModalDriver user{ScriptedModalDriver::Click(IDOK), ScriptedModalDriver::Click(IDCANCEL)};
        EXPECT_EQ(Run(user), 0);
        EXPECT_EQ(m_root.GetGradeManager()->GetGradeMap(), levels);
        EXPECT_EQ(Grades(), (RootGrades{0, 1, 2}));
    }
    EXPECT_EQ(m_messages.Requests().size(), 2u);
    EXPECT_FALSE(FileWritten());
}

TEST_F(GradeSetDlgTest, CancelAfterPickingChangesNothing)
{
    ScriptedModalDriver user{PickLevels("二级", "三级", "四级"), ScriptedModalDriver::Click(IDCANCEL)};
    EXPECT_EQ(Run(user), 0);
    EXPECT_EQ(m_root.GetGradeManager()->GetGradeName("油组"), CString("一级"));
    EXPECT_EQ(Grades(), (RootGrades{0, 1, 2}));
    EXPECT_FALSE(FileWritten());
}

TEST_F(GradeSetDlgTest, ConfirmingWithoutARegisteredRootStillStoresTheLevels)
{
    AfxSetORQLogDataManager(nullptr);
    CGradeManager manager;
    ScriptedModalDriver user{PickLevels("一级", "二级", "二级"), ScriptedModalDriver::Click(IDOK)};
    const ModalDriverScope scope(user);
    EXPECT_EQ(manager.SetupGradeDialog(), 1);
    EXPECT_EQ(manager.GetGrade("单元"), 1);
    EXPECT_TRUE(FileWritten());
}

}  // namespace

namespace {

TEST_F(GradeSetDlgTest, ConfirmedLevelsReplaceAFileDamagedWhenLoadedOnlyWhenAllowed)
{
    const std::filesystem::path file = m_project.SettingsFile("GradeManager.cfg");
    {
        std::ofstream(file, std::ios::binary) << "ORQKVM";  // cut inside its header
    }
    m_root.LoadDataFromFile();
    ScriptedModalDriver user{PickLevels("一级", "二级", "三级"), ScriptedModalDriver::Click(IDOK)};
    EXPECT_EQ(Run(user), 1);
    EXPECT_EQ(m_root.GetLastSave().result, CommitOutcome::Result::Refused);
    EXPECT_EQ(m_root.GetLastSave().file, file.string());
    EXPECT_EQ(std::filesystem::file_size(file), 6u) << "the damaged file stays for a person to look at";

    m_root.SetReplaceDamagedSettings(true);
    ScriptedModalDriver again{PickLevels("一级", "二级", "三级"), ScriptedModalDriver::Click(IDOK)};
    EXPECT_EQ(Run(again), 1);
    EXPECT_EQ(m_root.GetLastSave().result, CommitOutcome::Result::Committed);
    CGradeManager reread;
    reread.ReadConFile();
    EXPECT_EQ(reread.GetGradeMap().size(), 3u);
}

}  // namespace
