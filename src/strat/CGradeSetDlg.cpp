#include "strat/CGradeSetDlg.h"

#include "core/CORQLogDataManager.h"
#include "core/SettingsSave.h"
#include "dialogs/DialogResource.h"
#include "dialogs/ListGridLayout.h"
#include "dialogs/ResourceIds.h"
#include "framework/dialog/MessageBox.h"
#include "welldb/CWellDataManager.h"
#include "welldb/WellValues.h"

namespace {

constexpr int kNameColumn = 0;
constexpr int kLevelColumn = 1;
constexpr ListGridColumn kColumns[] = {{"名称", 80}, {"级别", 120}};

constexpr int kOilGroupKey = 0;
constexpr int kSubLayerKey = 1;
constexpr int kUnitKey = 2;

constexpr const char* kOrderMessage =
    "油组级别必须小于等于小层，小层级别必须小于等于单元，请重新设置对应关系！";

// The five level texts, as the well database names its grades.
CStringArray LevelTexts()
{
    CStringArray levels;
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        levels.Add(CWellDataManager::ConvertStratumGradeToStratumType(grade));
    }
    return levels;
}

}  // namespace

CGradeSetDlg::CGradeSetDlg(CGradeManager& manager) : CDialog(IDD_GRADE_SET), m_manager(manager)
{
    AddControl(IDC_GRADE_GRID, m_gridGrade);
}

void CGradeSetDlg::OnInitDialog()
{
    InitDialogFromResource(*this);
    m_mapitpGrade = m_manager.GetGradeMap();
    FillGrid();
}

void CGradeSetDlg::FillGrid()
{
    LayOutListGrid(m_gridGrade, kColumns, static_cast<int>(m_mapitpGrade.size()));
    const CStringArray levels = LevelTexts();
    // Rows follow the key order, so an entry under an unexpected key is shown, not lost.
    int row = 1;
    for (const auto& [key, entry] : m_mapitpGrade) {
        m_gridGrade.SetItemText(row, kNameColumn, entry.first);
        m_gridGrade.SetCellType(row, kLevelColumn, GridCellKind::DropDownList);
        m_gridGrade.SetCellOptions(row, kLevelColumn, levels);
        m_gridGrade.SetItemText(row, kLevelColumn, entry.second);
        ++row;
    }
}

int CGradeSetDlg::GradeOfKey(int key) const
{
    const auto found = m_mapitpGrade.find(key);
    return found == m_mapitpGrade.end()
               ? -1
               : CWellDataManager::ConvertStratumTypeToStratumGrade(found->second.second);
}

void CGradeSetDlg::OnOK()
{
    m_mapitpGrade.clear();
    for (int row = 1; row < m_gridGrade.GetRowCount(); ++row) {
        m_mapitpGrade[row - 1] = {m_gridGrade.GetItemText(row, kNameColumn),
                                  m_gridGrade.GetItemText(row, kLevelColumn)};
    }
    const int group = GradeOfKey(kOilGroupKey);
    const int stratum = GradeOfKey(kSubLayerKey);
    const int sediment = GradeOfKey(kUnitKey);
    // A unit kind without a known level has no grade the root could use: refused like a broken
    // order, so the root never receives -1.
    if (group < 0 || stratum < group || sediment < stratum) {
        AfxMessageBox(kOrderMessage, MB_YESNO | MB_ICONQUESTION);
        return;
    }
    m_manager.SetGradeMap(m_mapitpGrade);
    CORQLogDataManager* root = AfxGetORQLogDataManager();
    SettingsSave save(root);
    m_manager.SaveConFile();
    save.Finish();
    if (root) {
        root->SetGradeGroup(group);
        root->SetGradeStratum(stratum);
        root->SetGradeSediment(sediment);
    }
    EndDialog(IDOK);
}
