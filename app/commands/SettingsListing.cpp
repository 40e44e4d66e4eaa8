/*
 * Prints the grade-level map with the database grade of each level, the root's oil-group,
 * sub-layer and unit grades, and the sand-group grade and sand groups, as plain text lines.
 */
#include "commands/SettingsListing.h"

#include "core/CORQLogDataManager.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

void PrintGradeLevels(CORQLogDataManager& root, std::ostream& out)
{
    out << "grade levels (key, unit kind, level, grade)\n";
    const CGradeManager::GradeMap& levels = root.GetGradeManager()->GetGradeMap();
    // An empty map prints "none", but the root grades still follow.
    if (levels.empty()) out << "  none\n";
    for (const auto& [key, entry] : levels) {
        // The grade is looked up from the level text; a negative result is printed as "no grade".
        const int grade = CWellDataManager::ConvertStratumTypeToStratumGrade(entry.second);
        out << "  " << key << "  " << Utf8(entry.first) << "  " << Utf8(entry.second) << "  ";
        out << (grade < 0 ? std::string("no grade") : "grade " + std::to_string(grade)) << "\n";
    }
    out << "root grades: oil group " << root.GetGradeGroup() << ", sub-layer " << root.GetGradeStratum()
        << ", unit " << root.GetGradeSediment() << "\n";
}

void PrintSandGroups(const CORQLogDataManager& root, std::ostream& out)
{
    const int grade = root.GetGradeSandGroup();
    out << "sand-group grade " << grade;
    const CString level = CWellDataManager::ConvertStratumGradeToStratumType(grade);
    // An empty level text, for a grade without one, leaves out the parentheses.
    if (!level.IsEmpty()) out << " (" << Utf8(level) << ")";
    out << "\nsand groups:";
    // With no sand groups the line ends in " none"; otherwise names are separated by ", ".
    if (root.GetSandGroupCount() == 0) out << " none";
    for (int i = 0; i < root.GetSandGroupCount(); ++i) {
        out << (i == 0 ? " " : ", ") << Utf8(root.GetSandGroup(i));
    }
    out << "\n";
}

}  // namespace orqlog
