#include "core/CSandGroupSettingDlg.h"

#include "core/CORQLogDataManager.h"
#include "dialogs/DialogResource.h"
#include "dialogs/ListGridLayout.h"
#include "dialogs/ResourceIds.h"
#include "welldb/CWellDataManager.h"
#include "welldb/WellValues.h"

namespace {

constexpr int kNameColumn = 0;
constexpr int kCheckColumn = 1;
constexpr ListGridColumn kColumns[] = {{"层号", 60}, {"砂岩组", 80}};

constexpr const char* kChecked = "TRUE";
constexpr const char* kUnchecked = "FALSE";

// The header toggles all rows only when there are at least two strata; it looks at the second.
constexpr int kToggleDecidingRow = 2;

}  // namespace

CSandGroupSettingDlg::CSandGroupSettingDlg(CORQLogDataManager& root)
    : CDialog(IDD_SAND_GROUP_SETTING), m_root(root)
{
    AddControl(IDC_LEVEL_COMBO, m_comboLevel);
    AddControl(IDC_SAND_GROUP_GRID, m_gridSandGroup);
    AddHandler(IDC_LEVEL_COMBO, ControlEvent::SelChange,
               [this](const ControlNotification&) { OnLevelChanged(); });
    AddHandler(IDC_SAND_GROUP_GRID, ControlEvent::HeaderClick,
               [this](const ControlNotification& notification) { OnHeaderClick(notification); });
}

void CSandGroupSettingDlg::OnInitDialog()
{
    InitDialogFromResource(*this);
    FillLevels();
    m_iGrade = m_root.GetGradeSandGroup();
    m_comboLevel.SetCurSel(-1);
    for (int entry = 0; entry < m_comboLevel.GetCount(); ++entry) {
        if (static_cast<int>(m_comboLevel.GetItemData(entry)) == m_iGrade) m_comboLevel.SetCurSel(entry);
    }
    FillGrid();
}

void CSandGroupSettingDlg::FillLevels()
{
    m_comboLevel.ResetContent();
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        if (m_root.GetStratumCount(grade) <= 0) continue;
        const int entry = m_comboLevel.AddString(CWellDataManager::ConvertStratumGradeToStratumType(grade));
        m_comboLevel.SetItemData(entry, static_cast<std::uintptr_t>(grade));
    }
}

void CSandGroupSettingDlg::FillGrid()
{
    const int count = m_root.GetStratumCount(m_iGrade);
    LayOutListGrid(m_gridSandGroup, kColumns, count);
    for (int index = 0; index < count; ++index) {
        const int row = index + 1;
        const CString name = m_root.GetStratumName(m_iGrade, index);
        m_gridSandGroup.SetItemText(row, kNameColumn, name);
        m_gridSandGroup.SetCellType(row, kCheckColumn, GridCellKind::Check);
        if (m_root.IsInSandGroupOfStratum(name)) m_gridSandGroup.SetItemText(row, kCheckColumn, kChecked);
    }
}

void CSandGroupSettingDlg::OnLevelChanged()
{
    const int entry = m_comboLevel.GetCurSel();
    if (entry < 0) return;
    m_iGrade = static_cast<int>(m_comboLevel.GetItemData(entry));
    FillGrid();
}

void CSandGroupSettingDlg::OnHeaderClick(const ControlNotification& notification)
{
    if (notification.column != kCheckColumn || m_gridSandGroup.GetRowCount() <= kToggleDecidingRow) return;
    const bool allOff = m_gridSandGroup.GetItemText(kToggleDecidingRow, kCheckColumn) == kChecked;
    for (int row = 1; row < m_gridSandGroup.GetRowCount(); ++row) {
        m_gridSandGroup.SetItemText(row, kCheckColumn, allOff ? kUnchecked : kChecked);
    }
    m_gridSandGroup.Redraw();
}

void CSandGroupSettingDlg::OnOK()
{
    CStringArray sandGroups;
    for (int row = 1; row < m_gridSandGroup.GetRowCount(); ++row) {
        if (m_gridSandGroup.GetItemText(row, kCheckColumn) == kChecked) {
            sandGroups.Add(m_gridSandGroup.GetItemText(row, kNameColumn));
        }
    }
    m_root.SetSandGroups(m_iGrade, sandGroups);
    EndDialog(IDOK);
}
