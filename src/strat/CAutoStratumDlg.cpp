/*
 * Builds the dialog's three multi-select lists and wires its buttons. The add and delete buttons
 * move the selected names between the remaining wells and the standard or compare list, calling
 * the matching manager method for each name. Each select-all button toggles its list's selection.
 * OnInitDialog fills the lists from the manager's arrays and the project's well positions, and
 * OnOK runs the calculation, then ends with IDOK.
 */
#include "strat/CAutoStratumDlg.h"

#include "core/CORQLogDataManager.h"
#include "dialogs/DialogResource.h"
#include "dialogs/ResourceIds.h"
#include "strat/CAutoStratumManager.h"
#include "utility/TextFields.h"

// Each select-all button carries both of its captions, because ToggleSelectAll tells the button's
// state only by comparing its current caption with the select caption.
CAutoStratumDlg::CAutoStratumDlg(CAutoStratumManager& manager)
    : CDialog(IDD_AUTO_STRATUM),
      m_manager(manager),
      m_selectAllWells{{}, "<<全选", "<<全不选"},
      m_selectAllStandard{{}, "全选>>", "全不选>>"},
      m_selectAllCompare{{}, "全选>>", "全不选>>"}
{
    AddControl(IDC_ALL_WELL_LIST, m_allWells.box);
    AddControl(IDC_STANDARD_WELL_LIST, m_standardWells.box);
    AddControl(IDC_COMPARE_WELL_LIST, m_compareWells.box);
    AddControl(IDC_SELECT_ALL_WELLS, m_selectAllWells.button);
    AddControl(IDC_SELECT_ALL_STANDARD, m_selectAllStandard.button);
    AddControl(IDC_SELECT_ALL_COMPARE, m_selectAllCompare.button);
    AddClickHandler(IDC_ADD_STANDARD,
                    [this] { MoveSelected(m_allWells, m_standardWells, &CAutoStratumManager::AddStandard); });
    AddClickHandler(IDC_DELETE_STANDARD, [this] {
        MoveSelected(m_standardWells, m_allWells, &CAutoStratumManager::DeleteStandard);
    });
    AddClickHandler(IDC_ADD_COMPARE,
                    [this] { MoveSelected(m_allWells, m_compareWells, &CAutoStratumManager::AddCompare); });
    AddClickHandler(IDC_DELETE_COMPARE, [this] {
        MoveSelected(m_compareWells, m_allWells, &CAutoStratumManager::DeleteCompare);
    });
    AddClickHandler(IDC_SELECT_ALL_WELLS, [this] { ToggleSelectAll(m_allWells, m_selectAllWells); });
    AddClickHandler(IDC_SELECT_ALL_STANDARD,
                    [this] { ToggleSelectAll(m_standardWells, m_selectAllStandard); });
    AddClickHandler(IDC_SELECT_ALL_COMPARE, [this] { ToggleSelectAll(m_compareWells, m_selectAllCompare); });
}

void CAutoStratumDlg::WellList::Add(const char* name)
{
    box.AddString(name);
    names.Add(name);
}

void CAutoStratumDlg::OnInitDialog()
{
    InitDialogFromResource(*this);
    const CStringArray& standard = m_manager.GetStandardArray();
    const CStringArray& compare = m_manager.GetCompareArray();
    CORQLogDataManager* root = AfxGetORQLogDataManager();
    if (root != nullptr) {
        const CORQLogWellPosition& positions = *root->GetWellPosition();
        for (int i = 0; i < positions.GetDataCount(); ++i) {
            const CString name = positions.GetName(i);
            // A well already in either manager list is left out here, so no name shows in two
            // lists. Names in the arrays that the position table lacks still appear in their own
            // lists below.
            if (AfxFindStringInArray(standard, name) < 0 && AfxFindStringInArray(compare, name) < 0)
                m_allWells.Add(name);
        }
    }
    for (const CString& name : standard) m_standardWells.Add(name);
    for (const CString& name : compare) m_compareWells.Add(name);
}

void CAutoStratumDlg::MoveSelected(WellList& source, WellList& target,
                                   void (CAutoStratumManager::*updateManager)(const char*))
{
    // The selection is read whole first, since every move reorders the source list.
    std::vector<CString> selected;
    for (const int index : source.box.GetSelItems()) selected.push_back(source.box.GetText(index));
    for (const CString& name : selected) {
        // The name is looked up again for each move because deleting shifts later items. For
        // example, with items 0 and 2 selected, deleting item 0 moves the second to index 1.
        const int item = source.box.FindStringExact(-1, name);
        if (item >= 0) source.box.DeleteString(item);
        const int entry = AfxFindStringInArray(source.names, name);
        if (entry >= 0) source.names.RemoveAt(entry);
        target.Add(name);
        (m_manager.*updateManager)(name);
    }
}

void CAutoStratumDlg::ToggleSelectAll(WellList& list, SelectAllButton& toggle)
{
    // Any caption other than the select caption means the list was all selected, so this click
    // clears it. An empty list never switches to the deselect caption.
    if (toggle.button.GetWindowText() != toggle.selectText) {
        list.box.SetSel(-1, false);
        toggle.button.SetWindowText(toggle.selectText);
        return;
    }
    if (list.box.GetCount() == 0) return;
    list.box.SetSel(-1, true);
    toggle.button.SetWindowText(toggle.deselectText);
}

void CAutoStratumDlg::OnOK()
{
    m_manager.AutoStratumCalculate();
    EndDialog(IDOK);
}
