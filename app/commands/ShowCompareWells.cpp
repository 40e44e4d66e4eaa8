/*
 * Prints each main well of the comparison manager with its line colour, the wells compared with it
 * and the wells taken away from it, one line per main well.
 */
#include "commands/ListingText.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"
#include "text/Terminal.h"

namespace orqlog {

void PrintCompareWells(CORQLogDataManager& root, std::ostream& out)
{
    const CCompareWellManager& compare = *root.GetCompareWellManager();
    if (compare.GetDataCount() == 0) {
        out << "compare wells: none\n";
        return;
    }
    out << "compare wells (main well, line colour, the wells compared with it; those taken away)\n";
    for (int entry = 0; entry < compare.GetDataCount(); ++entry) {
        // The per-well counts and names are looked up by the main well's name, not by the entry
        // index.
        const CString main = compare.GetMainWellName(entry);
        std::vector<CString> compared;
        compared.reserve(static_cast<std::size_t>(compare.GetCompareWellCount(main)));
        for (int i = 0; i < compare.GetCompareWellCount(main); ++i)
            compared.push_back(compare.GetCompareWellName(main, i));
        std::vector<CString> takenAway;
        takenAway.reserve(static_cast<std::size_t>(compare.GetDelCompareWellCount(main)));
        for (int i = 0; i < compare.GetDelCompareWellCount(main); ++i)
            takenAway.push_back(compare.GetDelCompareWellName(main, i));
        // The two lists are gathered in full first, so NameListText formats each as a whole.
        out << "  " << Utf8(main) << "  " << ColourText(compare.GetCompareWellColor(main))
            << "  compared: " << NameListText(compared) << "; taken away: " << NameListText(takenAway)
            << "\n";
    }
}

}  // namespace orqlog
