#include "core/SettingsFileCatalogue.h"

#include <algorithm>
#include <array>

namespace settings {

namespace {

constexpr std::array<CatalogueEntry, 15> kCatalogue = {{
    {"AutoManager.cfg", "standard and compare wells of automatic stratification"},
    {"CompareWellData.cfg", "compare-well correlation records"},
    {"ExportPetrelWellData.cfg", "last settings of the LAS export"},
    {"FractureParam.cfg", "fracture parameters"},
    {"GradeManager.cfg", "grade levels"},
    {"GroupData.cfg", "well groups for cross-sections"},
    {"ORQLogData.cfg", "manager settings and treatment schemes"},
    {"PointSymbolType.cfg", "point symbols"},
    {"SandGroup.cfg", "sand groups"},
    {"SegmentSymbolType.cfg", "segment symbols"},
    {"ShootParDQ9.cfg", "DQ9 perforation sheets"},
    {"ShootParDQTT.cfg", "DQTT perforation sheet"},
    {"StandardStratum.cfg", "standard strata"},
    {"TextData.cfg", "depth text annotations"},
    {"WellColumnManager.cfg", "well header columns"},
}};

}  // namespace

std::span<const CatalogueEntry> Catalogue() { return kCatalogue; }

const char* DescribeFile(std::string_view fileName)
{
    const auto found = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                    [&](const CatalogueEntry& entry) { return fileName == entry.fileName; });
    return found != kCatalogue.end() ? found->description : "settings";
}

}  // namespace settings
