#include "commands/GradeLevelDriver.h"

#include "commands/Arguments.h"
#include "commands/GridRows.h"
#include "diagnostics/Refusal.h"
#include "dialogs/ResourceIds.h"
#include "framework/dialog/CDialog.h"
#include "grid/CGridCtrl.h"
#include "text/Terminal.h"
#include "text/TextEncoding.h"

namespace orqlog {
namespace {

// The grid as the user sees it: the unit kind in column 0, its level in column 1.
constexpr int kUnitKindColumn = 0;
constexpr int kLevelColumn = 1;

// "a, b, c" of the texts in one column of the data rows, or of a cell's options.
std::string Listed(const CStringArray& texts)
{
    std::string listed;
    for (const CString& text : texts) listed += (listed.empty() ? "" : ", ") + Utf8(text);
    return listed;
}

CStringArray UnitKinds(const CGridCtrl& grid)
{
    CStringArray kinds;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        kinds.Add(grid.GetItemText(row, kUnitKindColumn));
    }
    return kinds;
}

}  // namespace

std::vector<LevelChoice> ParseLevelChoices(const std::vector<std::string>& arguments)
{
    constexpr const char* kOption = "--set";
    std::vector<LevelChoice> choices;
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == argument.size()) {
            RefuseArgument(kOption, '"' + ValidUtf8(argument) + "\" is not of the form UNIT=LEVEL");
        }
        LevelChoice choice{GbkArgument(argument.substr(0, equals), kOption),
                           GbkArgument(argument.substr(equals + 1), kOption)};
        // Two levels for one unit kind would be a silent choice between them, as with an option
        // given twice.
        for (const LevelChoice& earlier : choices) {
            if (earlier.unitKind == choice.unitKind) {
                RefuseArgument(kOption, "unit kind " + Utf8(choice.unitKind) + " is given more than once");
            }
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

void GradeLevelDriver::Drive(CDialog& dialog)
{
    CGridCtrl& grid = dialog.GetControl<CGridCtrl>(IDC_GRADE_GRID);
    for (const LevelChoice& choice : m_choices) {
        const int row = FindDataRow(grid, kUnitKindColumn, choice.unitKind);
        if (row < 0) {
            RefuseFile(m_projectFolder, 0,
                       "unknown unit kind \"" + Utf8(choice.unitKind) + "\"; the project has " +
                           Listed(UnitKinds(grid)));
        }
        if (!grid.EditCell(row, kLevelColumn, choice.level)) {
            RefuseFile(m_projectFolder, 0,
                       "unknown level \"" + Utf8(choice.level) + "\"; the levels are " +
                           Listed(grid.GetCellOptions(row, kLevelColumn)));
        }
    }
    dialog.ClickButton(IDOK);
}

}  // namespace orqlog
