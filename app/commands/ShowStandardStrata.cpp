/*
 * Prints every well's standard strata, one line per stratum, with the id, the name, the top and
 * bottom depths, the curve type, the colour and the distance. A well with no strata still gets a
 * line saying so.
 */
#include "commands/ListingText.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"
#include "text/Terminal.h"
#include "welldb/WellValues.h"

namespace orqlog {

void PrintStandardStrata(CORQLogDataManager& root, std::ostream& out)
{
    const std::vector<CWellStandardStratum>& wells =
        root.GetStandardStratumManager()->GetWellStandardStrata();
    if (wells.empty()) {
        out << "standard strata: none\n";
        return;
    }
    out << "standard strata (well, id, stratum, top - bottom in metres, curve, colour, distance)\n";
    for (const CWellStandardStratum& well : wells) {
        const std::string wellName = Utf8(well.GetWellName());
        if (well.GetWellStratumCount() == 0) out << "  " << wellName << "  no strata\n";
        for (int i = 0; i < well.GetWellStratumCount(); ++i) {
            // The bottom is not stored; it is computed by WellBottomDepth from the top depth and
            // the thickness.
            const STDSTRATUM& stratum = *well.GetWellStratum(i);
            out << "  " << wellName << "  " << stratum.m_iStratumID << "  " << Utf8(stratum.m_strStratumName)
                << "  " << DepthText(stratum.m_dTopDepth) << " - "
                << DepthText(WellBottomDepth(stratum.m_dTopDepth, stratum.m_dThick)) << "  "
                << Utf8(stratum.m_strCurveType) << "  " << ColourText(stratum.m_Color) << "  "
                << stratum.m_dDistance << "\n";
        }
    }
}

}  // namespace orqlog
