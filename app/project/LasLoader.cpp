#include "project/LasLoader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "diagnostics/Diagnostic.h"
#include "framework/CString.h"
#include "las/LasCurveNames.h"
#include "las/LasReader.h"
#include "project/LasWellMatch.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

constexpr double kMetresPerFoot = 0.3048;

bool IsFeet(std::string unit)
{
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::toupper(c); });
    return unit == "F" || unit == "FT" || unit == "FEET";
}

bool HasLasExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".las";
}

// The folder's .las files in file-name order, so that which of two files for one well loads
// does not hang on the order the system lists them in. An entry that is no readable regular
// file (a folder, a link to nothing or to itself) is reported and left out. A folder that cannot
// be listed to the end loads nothing: a partial list could put a later file in an earlier's place.
std::vector<std::filesystem::path> LasFilesIn(const std::filesystem::path& folder, std::ostream& warnings)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        if (!HasLasExtension(path)) continue;
        std::error_code statusError;
        const std::filesystem::file_status status = entry->status(statusError);
        if (statusError) {
            Warn(warnings,
                 Diagnostic::InFile(path.string(), 0, "cannot read the file: " + statusError.message()));
        } else if (!std::filesystem::is_regular_file(status)) {
            Warn(warnings, Diagnostic::InFile(path.string(), 0, "not a regular file"));
        } else {
            files.push_back(path);
        }
    }
    if (error) {
        Warn(warnings,
             Diagnostic::InFile(folder.string(), 0,
                                "cannot read the folder: " + error.message() + "; no LAS file loaded"));
        return {};
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> WellNames(CWellDataManager& database)
{
    std::vector<std::string> names;
    CWellPosition& positions = *database.GetWellPosition();
    names.reserve(positions.GetDataCount());
    for (int i = 0; i < positions.GetDataCount(); ++i) names.push_back(positions.GetName(i).str());
    return names;
}

// Text of the file in GBK; the raw bytes when they are not in the project's encoding, so a
// name that cannot be converted simply matches nothing.
std::string InProjectText(const std::string& text, TextEncoding encoding)
{
    std::string gbkText;
    return ToGbk(text, encoding, gbkText) ? gbkText : text;
}

// File names on this system are UTF-8 whatever encoding the project's files use; a name that
// is not UTF-8 was likely made where names are GBK, so the project's encoding is tried next.
std::string FileStemText(const std::filesystem::path& path, TextEncoding encoding)
{
    const std::string stem = path.stem().string();
    std::string gbkText;
    return ToGbk(stem, TextEncoding::Utf8, gbkText) ? gbkText : InProjectText(stem, encoding);
}

std::string Quoted(const std::string& gbkText)
{
    // Appended piece by piece: GCC 12 at -O3 takes '"' + text + '"' for an overlapping copy.
    std::string quoted(1, '"');
    quoted += Utf8(CString(gbkText));
    quoted += '"';
    return quoted;
}

// The curves' names in GBK, or nothing when two of them meet there: names that differ in the
// file can, as a mnemonic that is not valid in the project's encoding keeps its bytes, which may
// spell another's converted name. Both would fill one column of the well log.
std::optional<std::vector<std::string>> ColumnNames(const LasFile& las, const std::filesystem::path& path,
                                                    TextEncoding encoding, std::ostream& warnings)
{
    std::vector<std::string> names;
    for (const LasCurve& curve : las.curves) names.push_back(InProjectText(curve.mnemonic, encoding));
    const std::vector<std::string_view> views(names.begin(), names.end());
    const std::optional<RepeatedName> repeated = FindRepeatedName(views);
    if (!repeated) return names;
    Warn(warnings, Diagnostic::InFile(
                       path.string(), las.curves[repeated->repeat].line,
                       "curve " + Quoted(names[repeated->repeat]) + " has the name of the curve on line " +
                           std::to_string(las.curves[repeated->first].line) + " in the project's encoding"));
    return std::nullopt;
}

// The readings go into the column and leave the curve at once, so a file's curves are held
// twice only one curve at a time.
void MoveReadings(LasCurve& curve, const LasFile& las, double scale, CWellLogColumn& column)
{
    const std::vector<double>& depths = las.depths;
    const auto readings = std::count_if(curve.values.begin(), curve.values.end(),
                                        [](double value) { return !IsMissingReading(value); });
    column.ReserveData(column.GetDataCount() + static_cast<int>(readings));
    const auto add = [&](std::size_t row) {
        if (!IsMissingReading(curve.values[row])) column.AddValue(depths[row] * scale, curve.values[row]);
    };
    // The column keeps its depths ascending, so rows given deepest first would each go to the
    // front; taking them in reverse appends instead.
    if (las.DepthsDecrease()) {
        for (std::size_t row = depths.size(); row-- > 0;) add(row);
    } else {
        for (std::size_t row = 0; row < depths.size(); ++row) add(row);
    }
    LasValues().swap(curve.values);
}

void MoveCurves(LasFile& las, const std::vector<std::string>& names, TextEncoding encoding, CWellLog& log,
                CWellLogTypeManager& types)
{
    const double scale = IsFeet(las.depthUnit) ? kMetresPerFoot : 1.0;
    for (std::size_t i = 0; i < las.curves.size(); ++i) {
        LasCurve& curve = las.curves[i];
        const char* const name = names[i].c_str();
        const std::string unit = InProjectText(curve.unit, encoding);
        CWellLogColumn& column = log.AddColumn(name);
        column.SetHead(name);
        column.SetType(name);
        column.SetUnit(unit.c_str());
        MoveReadings(curve, las, scale, column);
        if (types.GetUnitByType(name).IsEmpty()) types.SetUnitByType(name, unit.c_str());
    }
}

}  // namespace

void LoadLasFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                   std::ostream& warnings)
{
    const LasWellMatch wells(WellNames(database));
    std::map<std::string, std::filesystem::path> loadedFrom;  // each well with curves, and their file
    for (const std::filesystem::path& path : LasFilesIn(folder, warnings)) {
        LasReadResult result = ReadLasFile(path, encoding);
        if (!result.IsOk()) {
            Warn(warnings, result.Error());
            continue;
        }
        LasFile& las = result.File();
        const auto well = wells.Match(InProjectText(las.wellName, encoding), FileStemText(path, encoding));
        if (!well) {
            Warn(warnings, Diagnostic::InFile(path.string(), 0,
                                              "its WELL item and file name match no well of the project"));
            continue;
        }
        // One file per well: curves of two files would merge sample by sample.
        if (const auto earlier = loadedFrom.find(*well); earlier != loadedFrom.end()) {
            Warn(warnings, Diagnostic::InFile(path.string(), 0,
                                              "well " + Quoted(*well) + " already has curves from " +
                                                  earlier->second.string()));
            continue;
        }
        const auto names = ColumnNames(las, path, encoding, warnings);
        if (!names) continue;
        MoveCurves(las, *names, encoding, database.AddWellData(well->c_str()).CreateWellLog(),
                   *database.GetWellLogTypeManager());
        loadedFrom.emplace(*well, path);
    }
}

}  // namespace orqlog
