#pragma once

#include "framework/dialog/CDialog.h"
#include "grid/CGridCtrl.h"
#include "strat/CGradeManager.h"

// The grade-level dialog: one grid row per unit kind, whose level the user picks from the five
// level texts. OK accepts only levels that do not get coarser from oil group to sub-layer to
// unit; it then stores the levels in the manager, saves them and sets the root's three grades.
// The save is one commit guarded by the root's ledger of settings files: a grade file damaged
// when loaded or changed on disk since is not replaced, and the root's GetLastSave says so.
class CGradeSetDlg : public CDialog {
public:
    explicit CGradeSetDlg(CGradeManager& manager);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void FillGrid();
    // The database's grade of the level stored under key in the working copy; -1 when the key
    // is absent or its level is not one of the level texts.
    int GradeOfKey(int key) const;

    CGradeManager& m_manager;
    CGradeManager::GradeMap m_mapitpGrade;
    CGridCtrl m_gridGrade;
};
