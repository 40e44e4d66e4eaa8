#include "host/DemoSteps.h"

#include "core/CORQLogDataManager.h"
#include "host/Project.h"
#include "host/Terminal.h"

namespace orqlog {
namespace {

void ShowCatalogue(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    for (int grade = 0; grade <= root.GetGradeMax(); ++grade) {
        const int count = root.GetStratumCount(grade);
        out << "grade " << grade << ":";
        for (int i = 0; i < count; ++i) {
            out << " " << Utf8(root.GetStratumName(grade, i));
            const CString parent = root.GetParentNameOfStratum(grade, i);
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

}  // namespace

const std::vector<DemoStep>& DemoSteps()
{
    static const std::vector<DemoStep> steps = {
        {"Stratum catalogue (name<parent)", ShowCatalogue},
        {"The root's grade settings", ShowGradeSettings},
    };
    return steps;
}

}  // namespace orqlog
