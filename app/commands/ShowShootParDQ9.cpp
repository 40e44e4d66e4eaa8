/*
 * Prints the DQ9 perforation sheet: first its header of oil field, signatories, date and what it
 * covers, then one line per well entry. Text fields pass through SheetField, so empty ones show
 * "-" and multi-line ones stay on one line.
 */
#include "commands/SheetText.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"

namespace orqlog {

void PrintShootParDQ9(CORQLogDataManager& root, std::ostream& out)
{
    CShootParDQ9Manager& sheet = *root.GetShootParDQ9Manager();
    out << "DQ9 perforation sheet\n"
        << "  oil field: " << SheetField(sheet.m_strOilField) << "\n"
        << "  drawn by: " << SheetField(sheet.m_strDrawPerson)
        << "  reviewed by: " << SheetField(sheet.m_strCheckPerson)
        << "  approved by: " << SheetField(sheet.m_strPassPerson) << "\n"
        << "  date: " << (sheet.m_bDate != 0 ? SheetField(sheet.m_strDate) : std::string("not printed"))
        << "\n"
        << "  covers: perforation " << (sheet.m_bShoot != 0 ? "yes" : "no") << ", additional perforation "
        << (sheet.m_bShootAdd != 0 ? "yes" : "no") << "\n";
    // The header is printed even when there are no wells.
    const int count = sheet.GetDataCount();
    if (count == 0) {
        out << "wells: none\n";
        return;
    }
    out << "wells (well, type, well pattern, completion, cementing, predicted liquid, predicted oil, "
           "casing head, monitoring, requirements, remarks)\n";
    // Entries are read from the manager's buffer as an array of count elements.
    const SHOOTPAR_DQ9* entries = sheet.GetDataBuf();
    for (int i = 0; i < count; ++i) {
        const SHOOTPAR_DQ9& entry = entries[i];
        out << "  " << SheetField(entry.strWellName) << "  " << SheetField(entry.strType) << "  "
            << SheetField(entry.strWeb) << "  " << SheetField(entry.strMode) << "  "
            << SheetField(entry.strQuality) << "  " << SheetField(entry.strLiquid) << "  "
            << SheetField(entry.strOil) << "  " << SheetField(entry.strDepth) << "  "
            << (entry.bInspect != 0 ? "monitored" : "-") << "  " << SheetField(entry.strRequest) << "  "
            << SheetField(entry.strReMark) << "\n";
    }
}

}  // namespace orqlog
