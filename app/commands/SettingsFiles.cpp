/*
 * A fixed table names each settings file with a plain description of what it holds, and a check
 * reports whether a file exists in a given folder. SettingsFiles returns the table in its written
 * order.
 */
#include "commands/SettingsFiles.h"

#include <system_error>

namespace orqlog {
namespace {

// A static constexpr array, so the span returned below stays valid for the whole program.
constexpr SettingsFile kSettingsFiles[] = {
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
    {"ExportPetrelWellData.cfg", "last choices of the Petrel export"},
};

}  // namespace

std::span<const SettingsFile> SettingsFiles() { return kSettingsFiles; }

std::string SettingsFileState(const std::filesystem::path& settingsFolder, const SettingsFile& file)
{
    std::error_code error;
    // When existence cannot be determined, the error_code overload returns false, so the file is
    // reported as "absent".
    return std::filesystem::exists(settingsFolder / file.name, error) ? "present" : "absent";
}

}  // namespace orqlog
