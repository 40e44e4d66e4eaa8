#include "core/CSandGroupSettingDlg.h"

#include <gtest/gtest.h>

#include "core/CORQLogDataManager.h"
#include "dialogs/ResourceIds.h"
#include "framework/dialog/ScriptedModalDriver.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

using Step = ScriptedModalDriver::Step;

CStringArray List(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items) list.Add(item);
    return list;
}

CGridCtrl& Grid(CDialog& dialog) { return dialog.GetControl<CGridCtrl>(IDC_SAND_GROUP_GRID); }
CComboBox& Levels(CDialog& dialog) { return dialog.GetControl<CComboBox>(IDC_LEVEL_COMBO); }

// Column 1 of every stratum row, "" for a cell never ticked.
std::vector<CString> Marks(CDialog& dialog)
{
    std::vector<CString> marks;
    const CGridCtrl& grid = Grid(dialog);
    for (int row = 1; row < grid.GetRowCount(); ++row) marks.push_back(grid.GetItemText(row, 1));
    return marks;
}

Step ClickHeader(int column)
{
    return [column](CDialog& dialog) { EXPECT_TRUE(Grid(dialog).ClickCell(0, column)); };
}

Step Tick(int row)
{
    return [row](CDialog& dialog) { EXPECT_TRUE(Grid(dialog).ClickCell(row, 1)); };
}

Step ExpectMarks(std::vector<CString> expected)
{
    return [expected](CDialog& dialog) { EXPECT_EQ(Marks(dialog), expected); };
}

CStringArray SandGroups(const CORQLogDataManager& root)
{
    CStringArray names;
    for (int i = 0; i < root.GetSandGroupCount(); ++i) names.Add(root.GetSandGroup(i));
    return names;
}

// Two oil groups at grade 0, five sub-layers at grade 1, one unit at grade 2.
class SandGroupSettingDlgTest : public ::testing::Test {
protected:
    SandGroupSettingDlgTest()
    {
        CWellFieldBuilder(m_database)
            .Catalogue(0, "萨一")
            .Catalogue(0, "萨二")
            .Catalogue(1, "萨一1", "萨一")
            .Catalogue(1, "萨一2", "萨一")
            .Catalogue(1, "萨一3", "萨一")
            .Catalogue(1, "萨二1", "萨二")
            .Catalogue(1, "萨二2", "萨二")
            .Catalogue(2, "萨一1a", "萨一1");
        m_root.SetWellDataMan(&m_database);
        AfxSetORQLogDataManager(&m_root);
    }
    ~SandGroupSettingDlgTest() override { AfxSetORQLogDataManager(nullptr); }

    int Run(std::initializer_list<Step> steps)
    {
        ScriptedModalDriver user(steps);
        const ModalDriverScope scope(user);
        const int result = m_root.SetupSandGroupDlg();
        EXPECT_TRUE(user.Finished());
        return result;
    }

    ScratchProject m_project;
    CWellDataManager m_database;
    CORQLogDataManager m_root;
};

TEST_F(SandGroupSettingDlgTest, OpensAtTheSandGroupGradeWithItsStrataAndMarks)
{
    m_root.SetSandGroups(1, List({"萨一2", "萨二2", "萨二"}));
    const int result = Run({
        [](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), CString("砂岩组设置"));
            const CComboBox& levels = Levels(dialog);
            ASSERT_EQ(levels.GetCount(), 3);
            EXPECT_EQ(levels.GetLBText(0), CString("一级"));
            EXPECT_EQ(levels.GetLBText(2), CString("三级"));
            EXPECT_EQ(levels.GetCurSel(), 1);
            const CGridCtrl& grid = Grid(dialog);
            ASSERT_EQ(grid.GetRowCount(), 6);
            EXPECT_EQ(grid.GetFixedRowCount(), 1);
            EXPECT_EQ(grid.GetFixedColumnCount(), 1);
            EXPECT_EQ(grid.GetItemText(0, 0), CString("层号"));
            EXPECT_EQ(grid.GetItemText(0, 1), CString("砂岩组"));
            EXPECT_EQ(grid.GetColumnWidth(0), 60);
            EXPECT_EQ(grid.GetColumnWidth(1), 80);
            EXPECT_EQ(grid.GetItemFormat(3, 1), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            EXPECT_TRUE(grid.GetSingleRowSelection());
            EXPECT_FALSE(grid.GetRowResize());
            EXPECT_EQ(grid.GetItemText(3, 0), CString("萨一3"));
            EXPECT_EQ(grid.GetCellType(3, 1), GridCellKind::Check);
            EXPECT_EQ(Marks(dialog), (std::vector<CString>{"", "TRUE", "", "", "TRUE"}));
        },
        ScriptedModalDriver::Click(IDCANCEL),
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(SandGroups(m_root), List({"萨一2", "萨二2", "萨二"}));
}

TEST_F(SandGroupSettingDlgTest, OkTakesTheTickedRowsInGridOrder)
{
    m_root.SetSandGroups(1, List({"萨二2"}));
    const int result = Run({Tick(3), Tick(1), Tick(5), ScriptedModalDriver::Click(IDOK)});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(SandGroups(m_root), List({"萨一1", "萨一3"}));
    EXPECT_EQ(m_root.GetGradeSandGroup(), 1);
    // Nothing is written until the root saves.
    EXPECT_FALSE(std::filesystem::exists(m_project.SettingsFile("SandGroup.cfg")));
}

TEST_F(SandGroupSettingDlgTest, PickingAnotherLevelRefillsTheGridAndDropsTheMarksMade)
{
    m_root.SetSandGroups(1, List({"萨二"}));
    const int result = Run({
        Tick(1),
        [](CDialog& dialog) { EXPECT_TRUE(Levels(dialog).PickItem(0)); },
        ExpectMarks({"", "TRUE"}),
        [](CDialog& dialog) { EXPECT_TRUE(Levels(dialog).PickItem(1)); },
        ExpectMarks({"", "", "", "", ""}),
        [](CDialog& dialog) { EXPECT_TRUE(Levels(dialog).PickItem(0)); },
        Tick(1),
        ScriptedModalDriver::Click(IDOK),
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_root.GetGradeSandGroup(), 0);
    EXPECT_EQ(SandGroups(m_root), List({"萨一", "萨二"}));
}

TEST_F(SandGroupSettingDlgTest, HeaderClickTogglesAllRowsByTheSecondStratum)
{
    // Only the second row decides: ticked, it clears everything.
    m_root.SetSandGroups(1, List({"萨一2"}));
    const int result = Run({
        ClickHeader(1),
        ExpectMarks({"FALSE", "FALSE", "FALSE", "FALSE", "FALSE"}),
        ClickHeader(1),
        ExpectMarks({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}),
        ClickHeader(0),
        ExpectMarks({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}),
        [](CDialog& dialog) { EXPECT_GE(Grid(dialog).GetRedrawCount(), 2); },
        Tick(2),
        ClickHeader(1),
        ExpectMarks({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}),
        ScriptedModalDriver::Click(IDOK),
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(SandGroups(m_root), List({"萨一1", "萨一2", "萨一3", "萨二1", "萨二2"}));
}

TEST_F(SandGroupSettingDlgTest, HeaderClickWithOneStratumChangesNothing)
{
    m_root.SetSandGroups(2, {});
    const int result = Run({
        ClickHeader(1),
        ExpectMarks({""}),
        Tick(1),
        ClickHeader(1),
        ExpectMarks({"TRUE"}),
        ScriptedModalDriver::Click(IDOK),
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(SandGroups(m_root), List({"萨一1a"}));
}

TEST_F(SandGroupSettingDlgTest, CancelChangesNothing)
{
    m_root.SetSandGroups(1, List({"萨一1"}));
    EXPECT_EQ(Run({ClickHeader(1), [](CDialog& dialog) { Levels(dialog).PickItem(0); },
                   ScriptedModalDriver::Click(IDCANCEL)}),
              0);
    EXPECT_EQ(m_root.GetGradeSandGroup(), 1);
    EXPECT_EQ(SandGroups(m_root), List({"萨一1"}));
}

TEST_F(SandGroupSettingDlgTest, SandGroupGradeWithoutALevelEntryShowsNoStrataAndOkKeepsTheGrade)
{
    m_root.SetSandGroups(4, List({"萨一1"}));
    const int result = Run({
        [](CDialog& dialog) {
            EXPECT_EQ(Levels(dialog).GetCurSel(), -1);
            EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
        },
        ClickHeader(1),
        ScriptedModalDriver::Click(IDOK),
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_root.GetGradeSandGroup(), 4);
    EXPECT_EQ(m_root.GetSandGroupCount(), 0);
}

TEST_F(SandGroupSettingDlgTest, LevelEntriesKeepTheirGradesWhenAGradeHasNoStrata)
{
    // Strata at grades 0 and 2 only: the second entry is the third level.
    CWellDataManager gapped;
    CWellFieldBuilder(gapped).Catalogue(0, "萨一").Catalogue(2, "萨一1a").Catalogue(2, "萨一1b");
    m_root.SetWellDataMan(&gapped);
    m_root.SetSandGroups(2, {});
    const int result = Run({
        [](CDialog& dialog) {
            ASSERT_EQ(Levels(dialog).GetCount(), 2);
            EXPECT_EQ(Levels(dialog).GetLBText(1), CString("三级"));
            EXPECT_EQ(Levels(dialog).GetCurSel(), 1);
            EXPECT_EQ(Grid(dialog).GetItemText(2, 0), CString("萨一1b"));
        },
        Tick(2),
        ScriptedModalDriver::Click(IDOK),
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_root.GetGradeSandGroup(), 2);
    EXPECT_EQ(SandGroups(m_root), List({"萨一1b"}));
}

TEST(SandGroupSettingDlgWithoutDatabaseTest, ShowsNothingAndOkEmptiesTheList)
{
    CORQLogDataManager root;
    root.SetSandGroups(1, List({"萨一1"}));
    ScriptedModalDriver user{
        [](CDialog& dialog) {
            EXPECT_EQ(Levels(dialog).GetCount(), 0);
            EXPECT_EQ(Grid(dialog).GetRowCount(), 1);
        },
        ScriptedModalDriver::Click(IDOK),
    };
    const ModalDriverScope scope(user);
    EXPECT_EQ(root.SetupSandGroupDlg(), 1);
    EXPECT_EQ(root.GetSandGroupCount(), 0);
    EXPECT_EQ(root.GetGradeSandGroup(), 1);
}

}  // namespace
