#include "commands/ListingText.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"
#include "text/Terminal.h"

namespace orqlog {

void PrintWellGroups(CORQLogDataManager& root, std::ostream& out)
{
    const CGroupData& groups = *root.GetGroupDataManager();
    if (groups.GetGroupCount() == 0) {
        out << "well groups: none mirrored from the well database\n";
    } else {
        out << "well groups (group, its wells not picked; picked, in the order picked; first well, angle, "
               "well distance)\n";
    }
    for (auto group = groups.GetBeginItr(); group != groups.GetEndItr(); ++group) {
        out << "  " << Utf8(group->m_strGroupName)
            << "  not picked: " << NameListText(group->m_vectorOneGroup)
            << "; picked: " << NameListText(group->m_vectorOneGroupSel) << "; first well "
            << NameOrNone(group->m_strFirstName) << ", angle " << group->m_fAngle << ", distance "
            << group->m_fWellDistance << "\n";
    }
    std::vector<CString> picked;
    groups.GetDefaultSelWells(picked);
    out << "all wells, shown as " << Utf8(groups.GetGroupNameDefault()) << " ("
        << (groups.GetUsedAllWell() ? "in use" : "not in use") << ")  picked: " << NameListText(picked)
        << "; first well " << NameOrNone(groups.GetDefaultFirstName()) << ", angle "
        << groups.GetDefaultAngle() << ", distance " << groups.GetDefaultDistance() << "\n";
}

}  // namespace orqlog
