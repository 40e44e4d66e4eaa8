#pragma once

#include "framework/dialog/CComboBox.h"
#include "framework/dialog/CDialog.h"
#include "grid/CGridCtrl.h"

class CORQLogDataManager;

// The sand-group dialog: the user picks a stratum level and ticks the strata of that level that
// are sandstone groups. OK stores the ticked strata, in grid order, and the level in the root;
// nothing is written to disk until the root saves.
//
// Each entry of the level list carries its grade, so a database without strata at some grade
// still lists the right strata under each level. A sand-group grade the list lacks selects no
// entry and shows no strata (the database has none at that grade); OK then keeps that grade and
// leaves no sand groups.
class CSandGroupSettingDlg : public CDialog {
public:
    explicit CSandGroupSettingDlg(CORQLogDataManager& root);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void FillLevels();
    void FillGrid();
    void OnLevelChanged();
    void OnHeaderClick(const ControlNotification& notification);

    CORQLogDataManager& m_root;
    int m_iGrade = 2;
    CComboBox m_comboLevel;
    CGridCtrl m_gridSandGroup;
};
