#include "commands/AutoStratumDriver.h"

#include "dialogs/ResourceIds.h"
#include "framework/dialog/CDialog.h"
#include "framework/dialog/CListBox.h"

namespace orqlog {
namespace {

// Selects every item of a list with the list's own toggle, then moves them with the button.
void MoveAll(CDialog& dialog, int listId, int toggleId, int moveId)
{
    if (dialog.GetControl<CListBox>(listId).GetCount() == 0) return;
    dialog.ClickButton(toggleId);
    dialog.ClickButton(moveId);
}

// Clicks the named wells in the list of all wells, then the button that moves them.
void MoveNamed(CDialog& dialog, const std::vector<CString>& names, int moveId)
{
    auto& allWells = dialog.GetControl<CListBox>(IDC_ALL_WELL_LIST);
    for (const CString& name : names) {
        const int item = allWells.FindStringExact(-1, name);
        if (item >= 0 && !allWells.GetSel(item)) allWells.ClickItem(item);
    }
    dialog.ClickButton(moveId);
}

}  // namespace

void AutoStratumDriver::Drive(CDialog& dialog)
{
    MoveAll(dialog, IDC_STANDARD_WELL_LIST, IDC_SELECT_ALL_STANDARD, IDC_DELETE_STANDARD);
    MoveAll(dialog, IDC_COMPARE_WELL_LIST, IDC_SELECT_ALL_COMPARE, IDC_DELETE_COMPARE);
    MoveNamed(dialog, m_standardWells, IDC_ADD_STANDARD);
    if (m_bCompareRest)
        MoveAll(dialog, IDC_ALL_WELL_LIST, IDC_SELECT_ALL_WELLS, IDC_ADD_COMPARE);
    else
        MoveNamed(dialog, m_compareWells, IDC_ADD_COMPARE);
    dialog.ClickButton(IDOK);
}

}  // namespace orqlog
