#include "core/SettingsFileCatalogue.h"

#include <algorithm>
#include <array>

namespace settings {

namespace {

// Stratigraphy first, then correlation, perforation, display and export, as a geologist meets them.
constexpr std::array<CatalogueEntry, 15> kCatalogue = {{
    {"GradeManager.cfg", "grade levels of oil groups, sub-layers, units"},
    {"ORQLogData.cfg", "grades the project works at; treatment schemes"},
    {"SandGroup.cfg", "sand groups"},
    {"StandardStratum.cfg", "standard strata of each well"},
    {"AutoManager.cfg", "wells for trend-surface stratification"},
    {"CompareWellData.cfg", "main wells and the wells compared with them"},
    {"GroupData.cfg", "well groups and the wells picked in them"},
    {"ShootParDQ9.cfg", "perforation designs, DQ9 sheet"},
    {"ShootParDQTT.cfg", "perforation designs, DQTT sheet"},
    {"FractureParam.cfg", "fracturing sand and slot per layer"},
    {"TextData.cfg", "notes on depth intervals of wells"},
    {"PointSymbolType.cfg", "point symbols"},
    {"SegmentSymbolType.cfg", "interval symbols"},
    {"WellColumnManager.cfg", "log plot headers: logging, casing, mud"},
    {"ExportPetrelWellData.cfg", "last choices of the LAS export"},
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
