/*
 * Prints the DQTT perforation sheet: its header of oil field, signatories and date, then one line
 * per well entry, all text passed through SheetField. An empty sheet still prints its header,
 * followed by "wells: none".
 */
#include "commands/SheetText.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"

namespace orqlog {

void PrintShootParDQTT(CORQLogDataManager& root, std::ostream& out)
{
    const CShootParDQTTManager& sheet = *root.GetShootParDQTTManager();
    out << "DQTT perforation sheet\n"
        << "  oil field: " << SheetField(sheet.m_strOilField) << "\n"
        << "  designed by: " << SheetField(sheet.m_strDesigner)
        << "  reviewed by: " << SheetField(sheet.m_strCheckPerson)
        << "  approved by: " << SheetField(sheet.m_strPassPerson) << "\n"
        << "  date: " << (sheet.m_bDate != 0 ? SheetField(sheet.m_strDate) : std::string("not printed"))
        << "\n";
    if (sheet.GetDataCount() == 0) {
        out << "wells: none\n";
        return;
    }
    out << "wells (well, type, gun, production tree, tubing, protection fluid, underbalance, formation "
           "pressure, water column, gas-oil ratio)\n";
    for (int i = 0; i < sheet.GetDataCount(); ++i) {
        // Entries are fetched one by one through GetData, not from a contiguous buffer.
        const SHOOTPAR_DQTT& entry = *sheet.GetData(i);
        out << "  " << SheetField(entry.m_strWellName) << "  " << SheetField(entry.m_strType) << "  "
            << SheetField(entry.m_strModel1) << "  " << SheetField(entry.m_strModel2) << "  "
            << SheetField(entry.m_strModel3) << "  " << SheetField(entry.m_strProtect) << "  "
            << SheetField(entry.m_strPress1) << "  " << SheetField(entry.m_strPress2) << "  "
            << SheetField(entry.m_strHeight) << "  " << SheetField(entry.m_strOilGas) << "\n";
    }
}

}  // namespace orqlog
