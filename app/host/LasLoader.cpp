#include "host/LasLoader.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/CString.h"
#include "host/LasReader.h"
#include "host/LasWellMatch.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

constexpr double kMetresPerFoot = 0.3048;

bool IsFeet(std::string unit)
{
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::toupper(c); });
    return unit == "F" || unit == "FT" || unit == "FEET";
}

std::vector<std::filesystem::path> LasFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && extension == ".las") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> WellNames(CWellDataManager& database)
{
    std::vector<std::string> names;
    CWellPosition& positions = *database.GetWellPosition();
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

void AddCurves(const LasFile& las, TextEncoding encoding, CWellLog& log, CWellLogTypeManager& types)
{
    const double scale = IsFeet(las.depthUnit) ? kMetresPerFoot : 1.0;
    for (const LasCurve& curve : las.curves) {
        const std::string name = InProjectText(curve.mnemonic, encoding);
        const std::string unit = InProjectText(curve.unit, encoding);
        CWellLogColumn& column = log.AddColumn(name.c_str());
        column.SetHead(name.c_str());
        column.SetType(name.c_str());
        column.SetUnit(unit.c_str());
        for (const LasSample& sample : curve.samples) column.AddValue(sample.depth * scale, sample.value);
        if (types.GetUnitByType(name.c_str()).IsEmpty()) types.SetUnitByType(name.c_str(), unit.c_str());
    }
}

}  // namespace

void LoadLasFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                   std::ostream& warnings)
{
    const std::vector<std::string> wells = WellNames(database);
    for (const std::filesystem::path& path : LasFilesIn(folder)) {
        const LasReadResult result = ReadLasFile(path);
        if (!result.IsOk()) {
            warnings << "orqlog: " << result.Error().Describe() << " (file skipped)\n";
            continue;
        }
        const LasFile& las = result.File();
        const auto well = MatchLasWell(InProjectText(las.wellName, encoding),
                                       InProjectText(path.stem().string(), encoding), wells);
        if (!well) {
            warnings << "orqlog: " << path.string() << ": its WELL item and file name match no well of the project"
                     << " (file skipped)\n";
            continue;
        }
        AddCurves(las, encoding, database.AddWellData(well->c_str()).CreateWellLog(), *database.GetWellLogTypeManager());
    }
}

}  // namespace orqlog
