#include "commands/SandGroupDriver.h"

#include <algorithm>

#include "commands/GridRows.h"
#include "diagnostics/Refusal.h"
#include "dialogs/ResourceIds.h"
#include "framework/dialog/CComboBox.h"
#include "framework/dialog/CDialog.h"
#include "grid/CGridCtrl.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

// The grid as the user sees it: the stratum in column 0, its tick in column 1.
constexpr int kNameColumn = 0;
constexpr int kTickColumn = 1;

}  // namespace

void SandGroupDriver::Drive(CDialog& dialog)
{
    // The user reads the level texts, so the grade is picked by its text.
    auto& levels = dialog.GetControl<CComboBox>(IDC_LEVEL_COMBO);
    const CString level = CWellDataManager::ConvertStratumGradeToStratumType(m_grade);
    const int entry = level.IsEmpty() ? -1 : levels.FindStringExact(-1, level);
    if (entry < 0) {
        RefuseFile(m_projectFolder, 0, "the project has no strata at grade " + std::to_string(m_grade));
    }
    levels.PickItem(entry);

    CGridCtrl& grid = dialog.GetControl<CGridCtrl>(IDC_SAND_GROUP_GRID);
    for (const CString& name : m_names) {
        if (FindDataRow(grid, kNameColumn, name) < 0) {
            RefuseFile(m_projectFolder, 0,
                       '"' + Utf8(name) + "\" is not a stratum at grade " + std::to_string(m_grade));
        }
    }
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        const bool named =
            std::find(m_names.begin(), m_names.end(), grid.GetItemText(row, kNameColumn)) != m_names.end();
        grid.EditCell(row, kTickColumn, named ? "TRUE" : "FALSE");
    }
    dialog.ClickButton(IDOK);
}

}  // namespace orqlog
