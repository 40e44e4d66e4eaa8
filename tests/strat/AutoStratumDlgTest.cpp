#include "strat/CAutoStratumDlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/ResourceIds.h"
#include "framework/dialog/ScriptedMessageBox.h"
#include "framework/dialog/ScriptedModalDriver.h"
#include "strat/AutoStratumField.h"
#include "support/GbkPrinting.h"

namespace {

using Step = ScriptedModalDriver::Step;

CListBox& List(CDialog& dialog, int id) { return dialog.GetControl<CListBox>(id); }

std::vector<CString> Shown(CDialog& dialog, int id)
{
    std::vector<CString> texts;
    CListBox& list = List(dialog, id);
    for (int i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetText(i));
    return texts;
}

std::vector<CString> Names(const CStringArray& list) { return {list.begin(), list.end()}; }

Step ExpectShown(int id, std::vector<CString> expected)
{
    return [id, expected](CDialog& dialog) { EXPECT_EQ(Shown(dialog, id), expected); };
}

// Clicks the items of the list that show these texts.
Step Pick(int id, std::vector<CString> texts)
{
    return [id, texts](CDialog& dialog) {
        for (const CString& text : texts)
            EXPECT_TRUE(List(dialog, id).ClickItem(List(dialog, id).FindStringExact(-1, text)));
    };
}

Step ExpectButtonText(int id, const char* text)
{
    return [id, text](CDialog& dialog) {
        EXPECT_EQ(dialog.GetControl<CButton>(id).GetWindowText(), CString(text));
    };
}

Step ExpectSelected(int id, int count)
{
    return [id, count](CDialog& dialog) { EXPECT_EQ(List(dialog, id).GetSelCount(), count); };
}

class AutoStratumDlgTest : public ::testing::Test {
protected:
    AutoStratumDlgTest()
    {
        field.Well("W3", 0.0, 0.0, {1000.0, 1010.0, 1020.0})
            .Well("W1", 100.0, 0.0, {1100.0, 1110.0, 1120.0})
            .Well("W4", 50.0, 0.0, {1.5, 2.5, 3.5})
            .Well("W2", 300.0, 0.0);
    }

    int Run(std::initializer_list<Step> steps)
    {
        ScriptedModalDriver driver(steps);
        ModalDriverScope driverScope(driver);
        MessageBoxScope messageScope(messages);
        const int result = field.Manager().SetupAutoStratumDlg();
        EXPECT_TRUE(driver.Finished());
        return result;
    }

    AutoStratumField field;
    ScriptedMessageBox messages;
};

TEST_F(AutoStratumDlgTest, OpensWithTheWellsSortedIntoTheThreeLists)
{
    field.Manager().AddStandard("W4");
    field.Manager().AddStandard("GONE");
    field.Manager().AddCompare("W1");
    EXPECT_EQ(Run({
                  [](CDialog& dialog) { EXPECT_EQ(dialog.GetWindowText(), CString("趋势面自动分层")); },
                  ExpectShown(IDC_ALL_WELL_LIST, {"W2", "W3"}),
                  ExpectShown(IDC_STANDARD_WELL_LIST, {"GONE", "W4"}),
                  ExpectShown(IDC_COMPARE_WELL_LIST, {"W1"}),
                  ScriptedModalDriver::Click(IDCANCEL),
              }),
              0);
}

TEST_F(AutoStratumDlgTest, MovesChangeTheManagerAtOnceAndStayAfterCancel)
{
    Run({
        Pick(IDC_ALL_WELL_LIST, {"W3", "W1", "W4"}),
        ScriptedModalDriver::Click(IDC_ADD_STANDARD),
        ExpectShown(IDC_ALL_WELL_LIST, {"W2"}),
        ExpectShown(IDC_STANDARD_WELL_LIST, {"W1", "W3", "W4"}),
        Pick(IDC_STANDARD_WELL_LIST, {"W4"}),
        ScriptedModalDriver::Click(IDC_DELETE_STANDARD),
        Pick(IDC_ALL_WELL_LIST, {"W4", "W2"}),
        ScriptedModalDriver::Click(IDC_ADD_COMPARE),
        Pick(IDC_COMPARE_WELL_LIST, {"W2"}),
        ScriptedModalDriver::Click(IDC_DELETE_COMPARE),
        ScriptedModalDriver::Click(IDC_ADD_COMPARE),  // nothing selected: nothing moves
        ExpectShown(IDC_ALL_WELL_LIST, {"W2"}),
        ExpectShown(IDC_COMPARE_WELL_LIST, {"W4"}),
        ScriptedModalDriver::Click(IDCANCEL),
    });
    // Moved in the order the list showed them.
    EXPECT_EQ(Names(field.Manager().GetStandardArray()), (std::vector<CString>{"W1", "W3"}));
    EXPECT_EQ(Names(field.Manager().GetCompareArray()), (std::vector<CString>{"W4"}));
}

TEST_F(AutoStratumDlgTest, SelectAllTogglesAndLeavesAnEmptyListAlone)
{
    field.Manager().AddStandard("W1");
    field.Manager().AddStandard("W2");
    Run({
        ScriptedModalDriver::Click(IDC_SELECT_ALL_COMPARE),
        ExpectButtonText(IDC_SELECT_ALL_COMPARE, "全选>>"),
        ScriptedModalDriver::Click(IDC_SELECT_ALL_WELLS),
        ExpectButtonText(IDC_SELECT_ALL_WELLS, "<<全不选"),
        ExpectSelected(IDC_ALL_WELL_LIST, 2),
        ScriptedModalDriver::Click(IDC_SELECT_ALL_WELLS),
        ExpectButtonText(IDC_SELECT_ALL_WELLS, "<<全选"),
        ExpectSelected(IDC_ALL_WELL_LIST, 0),
        ScriptedModalDriver::Click(IDC_SELECT_ALL_STANDARD),
        ExpectButtonText(IDC_SELECT_ALL_STANDARD, "全不选>>"),
        ExpectSelected(IDC_STANDARD_WELL_LIST, 2),
        // The texts are not reset by a move, so the toggle now deselects an emptied list.
        ScriptedModalDriver::Click(IDC_DELETE_STANDARD),
        ScriptedModalDriver::Click(IDC_SELECT_ALL_STANDARD),
        ExpectButtonText(IDC_SELECT_ALL_STANDARD, "全选>>"),
        ScriptedModalDriver::Click(IDCANCEL),
    });
    EXPECT_TRUE(field.Manager().GetStandardArray().IsEmpty());
}

TEST_F(AutoStratumDlgTest, CalculateRunsTheCalculationAndClosesWhateverItSaid)
{
    field.Manager().AddStandard("W3");
    EXPECT_EQ(Run({ScriptedModalDriver::Click(IDOK)}), 1);
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, CString("至少选择2口标准井"));

    EXPECT_EQ(Run({
                  Pick(IDC_ALL_WELL_LIST, {"W1"}),
                  ScriptedModalDriver::Click(IDC_ADD_STANDARD),
                  Pick(IDC_ALL_WELL_LIST, {"W4"}),
                  ScriptedModalDriver::Click(IDC_ADD_COMPARE),
                  ScriptedModalDriver::Click(IDOK),
              }),
              1);
    EXPECT_NEAR(field.Tops("W4")[0], 1050.0, 1e-9);
}

}  // namespace
