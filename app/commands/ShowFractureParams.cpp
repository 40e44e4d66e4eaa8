/*
 * Prints the fracture sand and slot values per layer of each well. Names go through SheetField and
 * values through SheetValue, so empty names show "-" and no-value markers show "-".
 */
#include "commands/SheetText.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"

namespace orqlog {

void PrintFractureParams(CORQLogDataManager& root, std::ostream& out)
{
    const CFractureParamManager& manager = *root.GetFractureParamManager();
    if (manager.GetDataCount() == 0) {
        out << "fracture parameters: none\n";
        return;
    }
    out << "fracture parameters (well, layer, sand, slot)\n";
    for (int i = 0; i < manager.GetDataCount(); ++i) {
        const CFractureParam& well = *manager.GetData(i);
        const std::string wellName = SheetField(well.GetWellName());
        // A well without layers still gets a line, so it is not dropped from the listing.
        if (well.GetDataCount() == 0) out << "  " << wellName << "  no layers\n";
        for (int j = 0; j < well.GetDataCount(); ++j) {
            const FRACTUREPARAM& layer = *well.GetData(j);
            out << "  " << wellName << "  " << SheetField(layer.GetLayerName()) << "  "
                << SheetValue(layer.m_fSand) << "  " << SheetValue(layer.m_fSlot) << "\n";
        }
    }
}

}  // namespace orqlog
