/*
 * Lists the steps of `orqlog demo` and implements three of them that only read the root data
 * manager: the stratum catalogue by grade, the grade settings, and the RT peak averages of one
 * well's units. The other steps come from the grade-level, sand-group and automatic-stratification
 * demos. All steps run in vector order on one project, so each step sees the project as the
 * earlier ones left it.
 */
#include "commands/DemoSteps.h"

#include <iomanip>

#include "commands/AutoStratumDemo.h"
#include "commands/SettingsDemo.h"
#include "core/CORQLogDataManager.h"
#include "project/Project.h"
#include "text/Terminal.h"

namespace orqlog {
namespace {

void ShowCatalogue(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    // Grades run from 0 through GetGradeMax inclusive.
    for (int grade = 0; grade <= root.GetGradeMax(); ++grade) {
        const int count = root.GetStratumCount(grade);
        out << "grade " << grade << ":";
        for (int i = 0; i < count; ++i) {
            out << " " << Utf8(root.GetStratumName(grade, i));
            const CString parent = root.GetParentNameOfStratum(grade, i);
            // A stratum without a parent prints only its name; otherwise it prints as name<parent.
            if (!parent.IsEmpty()) out << "<" << Utf8(parent);
        }
        out << "\n";
    }
}

void ShowGradeSettings(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    out << "oil group grade " << root.GetGradeGroup() << ", sub-layer grade " << root.GetGradeStratum()
        << ", unit grade " << root.GetGradeSediment() << ", sand-group grade " << root.GetGradeSandGroup()
        << ", fracture grade " << root.GetGradeFracture() << ", deepest grade " << root.GetGradeMax() << "\n";
}

// The RT peak average of each unit of one well: the representative resistivity of its sand.
void ShowPeakAverages(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    // The first well of the position list stands for the field.
    const CString well = root.GetWellPosition()->GetName(0);
    const int unitGrade = root.GetGradeSediment();
    CORQLogWellStratum& strata = *root.GetWellStratum(unitGrade, well);
    out << "RT peak average per unit (grade " << unitGrade << ") of well " << Utf8(well) << ":\n"
        << std::fixed << std::setprecision(2);
    // Each unit's top and bottom depth bound the window of the RT peak average.
    for (int i = 0; i < strata.GetStratumCount(); ++i) {
        const ORQLOGWELLSTRATUM& unit = *strata.GetData(i);
        const double top = unit.GetTopDepth();
        const double bottom = unit.GetBottomDepth();
        CORQLogWellLogColumn& rt = *root.GetWellLog(well)->GetWellLogColumnByName("RT");
        out << "  " << Utf8(unit.GetName()) << "  " << top << " - " << bottom << " m  RT "
            << rt.GetMaxAverageValue(top, bottom) << " ohm.m\n";
    }
}

}  // namespace

const std::vector<DemoStep>& DemoSteps()
{
    // The grade levels are shown before the step that changes them through the dialog, and the
    // tops are carried last, after every earlier change.
    static const std::vector<DemoStep> steps = {
        {"Stratum catalogue (name<parent)", ShowCatalogue},
        {"The root's grade settings", ShowGradeSettings},
        {"Grade levels", ShowGradeLevels},
        {"Grade levels changed through the grade-level dialog", ChangeGradeLevels},
        {"Sand groups chosen through the sand-group dialog", ChooseSandGroups},
        {"Peak averages of a log curve", ShowPeakAverages},
        {"Unit tops carried to the infill wells by the trend surface", CarryTopsToInfillWells},
    };
    return steps;
}

}  // namespace orqlog
