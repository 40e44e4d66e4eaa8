#include "framework/dialog/CDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/CStringArray.h"
#include "framework/dialog/CButton.h"
#include "framework/dialog/CCheckBox.h"
#include "framework/dialog/CComboBox.h"
#include "framework/dialog/CEdit.h"
#include "framework/dialog/CListBox.h"
#include "framework/dialog/MessageBox.h"
#include "framework/dialog/ScriptedMessageBox.h"
#include "framework/dialog/ScriptedModalDriver.h"
#include "support/GbkPrinting.h"

namespace {

constexpr int kPickDialog = 5000;
constexpr int kNameEdit = 5001;
constexpr int kWellList = 5002;
constexpr int kLevelCombo = 5003;
constexpr int kAllCheck = 5004;
constexpr int kTakeButton = 5005;
constexpr int kRenameButton = 5006;
constexpr int kRenameDialog = 5100;

// A dialog in which a person picks wells from a sorted multiple-selection list, names the
// choice and picks a level; OK refuses an empty name.
class WellPickDialog : public CDialog {
public:
    WellPickDialog() : CDialog(kPickDialog), m_wells(ListOrder::Sorted, ListSelection::Multiple)
    {
        AddControl(kNameEdit, m_name);
        AddControl(kWellList, m_wells);
        AddControl(kLevelCombo, m_levels);
        AddControl(kAllCheck, m_all);
        AddControl(kTakeButton, m_take);
        AddClickHandler(kTakeButton, [this] { TakeSelectedWells(); });
        AddHandler(kLevelCombo, ControlEvent::SelChange,
                   [this](const ControlNotification&) { levelPicks.push_back(m_levels.GetCurSel()); });
    }

    int initCount = 0;
    CStringArray taken;
    std::vector<int> levelPicks;
    CString savedName;

protected:
    void OnInitDialog() override
    {
        ++initCount;
        m_wells.ResetContent();
        for (const char* well : {"b-2", "C-3", "a-1", "B-1"}) m_wells.AddString(well);
        m_levels.ResetContent();
        for (const char* level : {"一级", "二级", "三级"}) m_levels.AddString(level);
        m_levels.SetCurSel(0);
    }

    void OnOK() override
    {
        if (m_name.GetWindowText().IsEmpty()) {
            AfxMessageBox("请输入名称", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        savedName = m_name.GetWindowText();
        EndDialog(IDOK);
    }

private:
    void TakeSelectedWells()
    {
        CStringArray selected;
        for (const int item : m_wells.GetSelItems()) selected.Add(m_wells.GetText(item));
        for (const CString& well : selected) {
            m_wells.DeleteString(m_wells.FindStringExact(-1, well));
            taken.Add(well);
        }
    }

    CEdit m_name;
    CListBox m_wells;
    CComboBox m_levels;
    CCheckBox m_all;
    CButton m_take;
};

CStringArray ListTexts(const CListBox& list)
{
    CStringArray texts;
    for (int item = 0; item < list.GetCount(); ++item) texts.Add(list.GetText(item));
    return texts;
}

CStringArray Texts(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* text : texts) array.Add(text);
    return array;
}

TEST(DialogTest, WithoutDriverEndsWithCancelRightAfterInit)
{
    WellPickDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.initCount, 1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(dialog.ClickButton(IDOK));
}

TEST(DialogTest, OkAndCancelEndTheDialog)
{
    for (const int button : {IDOK, IDCANCEL}) {
        WellPickDialog dialog;
        ScriptedModalDriver driver{[](CDialog& d) { d.GetControl<CEdit>(kNameEdit).Type("选择"); },
                                   ScriptedModalDriver::Click(button)};
        const ModalDriverScope scope(driver);
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_EQ(dialog.GetResult(), button);
        EXPECT_TRUE(driver.Finished());
        EXPECT_EQ(dialog.savedName, CString(button == IDOK ? "选择" : ""));
    }
}

TEST(DialogTest, RefusedOkKeepsTheDialogOpen)
{
    WellPickDialog dialog;
    ScriptedMessageBox messages;
    bool openAfterRefusal = false;
    ScriptedModalDriver driver{ScriptedModalDriver::Click(IDOK),
                               [&](CDialog& d) {
                                   openAfterRefusal = d.IsOpen();
                                   d.GetControl<CEdit>(kNameEdit).Type("组合");
                               },
                               ScriptedModalDriver::Click(IDOK)};
    const MessageBoxScope messageScope(messages);
    const ModalDriverScope driverScope(driver);

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(messages.Requests().size(), 1U);
    EXPECT_EQ(messages.Requests()[0].text, CString("请输入名称"));
    EXPECT_EQ(messages.Requests()[0].kind, MessageBoxKind::OkExclamation);
    EXPECT_EQ(dialog.savedName, CString("组合"));
}

TEST(DialogTest, SortedMultipleSelectionListTogglesAndMovesItems)
{
    WellPickDialog dialog;
    CStringArray shown;
    ScriptedModalDriver driver{[&](CDialog& d) {
                                   auto& wells = d.GetControl<CListBox>(kWellList);
                                   shown = ListTexts(wells);
                                   wells.ClickItem(3);  // C-3
                                   wells.ClickItem(0);  // a-1
                                   wells.ClickItem(2);  // b-2 on
                                   wells.ClickItem(2);  // and off again
                               },
                               ScriptedModalDriver::Click(kTakeButton), ScriptedModalDriver::Click(IDCANCEL)};
    const ModalDriverScope scope(driver);
    dialog.DoModal();

    // Sorted without regard to the case of letters.
    EXPECT_EQ(shown, Texts({"a-1", "B-1", "b-2", "C-3"}));
    EXPECT_EQ(dialog.taken, Texts({"a-1", "C-3"}));
}

TEST(DialogTest, ComboPickNotifiesTheDialogButCodeDoesNot)
{
    WellPickDialog dialog;
    ScriptedModalDriver driver{[](CDialog& d) {
                                   auto& levels = d.GetControl<CComboBox>(kLevelCombo);
                                   levels.SetCurSel(1);
                                   levels.PickItem(2);
                               },
                               ScriptedModalDriver::Click(IDCANCEL)};
    const ModalDriverScope scope(driver);
    dialog.DoModal();
    EXPECT_EQ(dialog.levelPicks, std::vector<int>{2});
}

TEST(DialogTest, DisabledControlsIgnoreThePerson)
{
    WellPickDialog dialog;
    bool clicked = true;
    bool typed = true;
    ScriptedModalDriver driver{[&](CDialog& d) {
                                   auto& all = d.GetControl<CCheckBox>(kAllCheck);
                                   all.EnableWindow(false);
                                   clicked = d.ClickButton(kAllCheck);
                                   EXPECT_EQ(all.GetCheck(), BST_UNCHECKED);
                                   all.EnableWindow(true);
                                   EXPECT_TRUE(d.ClickButton(kAllCheck));
                                   EXPECT_EQ(all.GetCheck(), BST_CHECKED);
                                   auto& name = d.GetControl<CEdit>(kNameEdit);
                                   name.EnableWindow(false);
                                   typed = name.Type("x");
                               },
                               ScriptedModalDriver::Click(IDCANCEL)};
    const ModalDriverScope scope(driver);
    dialog.DoModal();
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(typed);
}

TEST(DialogTest, ClickingAButtonNobodyAnswersReportsIt)
{
    WellPickDialog dialog;
    ScriptedModalDriver driver{[](CDialog& d) {
                                   EXPECT_FALSE(d.ClickButton(9999));
                                   EXPECT_THROW(d.ClickButton(kWellList), CInvalidArgException);
                               },
                               ScriptedModalDriver::Click(IDCANCEL)};
    const ModalDriverScope scope(driver);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DialogTest, DriverThatGivesUpLeavesTheDialogCancelled)
{
    WellPickDialog dialog;
    ScriptedModalDriver driver{[](CDialog& d) { d.GetControl<CEdit>(kNameEdit).Type("半途"); }};
    const ModalDriverScope scope(driver);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.savedName.IsEmpty());
}

TEST(DialogTest, ControlsAreReachedByIdAndKind)
{
    WellPickDialog dialog;
    EXPECT_EQ(dialog.GetControl<CEdit>(kNameEdit).GetDlgCtrlID(), kNameEdit);
    EXPECT_NE(dialog.FindControl(kWellList), nullptr);
    EXPECT_EQ(dialog.FindControl(4242), nullptr);
    EXPECT_THROW(dialog.GetControl<CListBox>(kNameEdit), CInvalidArgException);
    EXPECT_THROW(dialog.GetControl<CEdit>(4242), CInvalidArgException);
    const std::vector<int> ids{kNameEdit, kWellList, kLevelCombo, kAllCheck, kTakeButton};
    EXPECT_EQ(dialog.GetControlIds(), ids);
}

// Opens a rename dialog from a button; one script drives both.
class RenameDialog : public CDialog {
public:
    RenameDialog() : CDialog(kRenameDialog) { AddControl(kNameEdit, m_name); }
    CEdit m_name;
};

class OuterDialog : public CDialog {
public:
    OuterDialog() : CDialog(kPickDialog)
    {
        AddClickHandler(kRenameButton, [this] {
            RenameDialog rename;
            if (rename.DoModal() == IDOK) newName = rename.m_name.GetWindowText();
        });
    }
    CString newName;
};

TEST(DialogTest, OneScriptDrivesNestedDialogs)
{
    OuterDialog dialog;
    ScriptedModalDriver driver{ScriptedModalDriver::Click(kRenameButton),
                               [](CDialog& d) {
                                   ASSERT_EQ(d.GetResourceId(), kRenameDialog);
                                   d.GetControl<CEdit>(kNameEdit).Type("新名");
                               },
                               ScriptedModalDriver::Click(IDOK), ScriptedModalDriver::Click(IDOK)};
    const ModalDriverScope scope(driver);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.newName, CString("新名"));
    EXPECT_EQ(driver.DrivenDialogs(), (std::vector<int>{kPickDialog, kRenameDialog}));
}

class DuplicateIdDialog : public CDialog {
public:
    DuplicateIdDialog() : CDialog(kPickDialog) {}
    void Register(int id, CDialogControl& control) { AddControl(id, control); }
    void Handle(int id)
    {
        AddClickHandler(id, [] {});
    }
};

TEST(DialogTest, AnIdHoldsOneControlAndOneHandlerPerEvent)
{
    DuplicateIdDialog dialog;
    CEdit first;
    CEdit second;
    dialog.Register(kNameEdit, first);
    EXPECT_THROW(dialog.Register(kNameEdit, second), CInvalidArgException);
    EXPECT_THROW(dialog.Register(kWellList, first), CInvalidArgException);
    dialog.Handle(kTakeButton);
    EXPECT_THROW(dialog.Handle(kTakeButton), CInvalidArgException);
}

}  // namespace
