#pragma once

#include "framework/CStringArray.h"
#include "framework/dialog/CButton.h"
#include "framework/dialog/CDialog.h"
#include "framework/dialog/CListBox.h"

class CAutoStratumManager;

// The automatic-stratification dialog: the project's wells divided into the standard wells, the
// compare wells and the rest. Every move changes the manager's lists at once, so moves made
// before cancelling stay; the calculate button runs the calculation and closes the dialog
// whatever the calculation said.
class CAutoStratumDlg : public CDialog {
public:
    explicit CAutoStratumDlg(CAutoStratumManager& manager);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    // A sorted list box and the names it shows, in the order they came.
    struct WellList {
        CListBox box{ListOrder::Sorted, ListSelection::Multiple};
        CStringArray names;

        void Add(const char* name);
    };
    // A button that selects every well of its list, or none once all were selected.
    struct SelectAllButton {
        CButton button;
        const char* selectText;
        const char* deselectText;
    };

    void MoveSelected(WellList& source, WellList& target,
                      void (CAutoStratumManager::*updateManager)(const char*));
    static void ToggleSelectAll(WellList& list, SelectAllButton& toggle);

    CAutoStratumManager& m_manager;
    WellList m_allWells;
    WellList m_standardWells;
    WellList m_compareWells;
    SelectAllButton m_selectAllWells;
    SelectAllButton m_selectAllStandard;
    SelectAllButton m_selectAllCompare;
};
