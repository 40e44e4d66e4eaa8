#include "project/StrataTable.h"

#include <charconv>
#include <string>

#include "diagnostics/Refusal.h"
#include "recordfile/ReplacingFile.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"
#include "welldb/WellValues.h"

namespace orqlog {
namespace {

// The shortest text that reads back as the same double, so a rewrite changes no depth.
void AppendNumber(std::string& line, double value)
{
    char digits[32];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    line.append(digits, result.ptr);
}

void AppendText(std::string& line, const CString& gbkText, TextEncoding encoding)
{
    const std::string text =
        encoding == TextEncoding::Utf8 ? Utf8(gbkText) : std::string(gbkText.GetString());
    if (text.find_first_of(",\"") == std::string::npos && text.find_first_of(" \t") != 0 &&
        (text.empty() || (text.back() != ' ' && text.back() != '\t'))) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) line.append(c == '"' ? 2 : 1, c);
    line += '"';
}

}  // namespace

void WriteStrataTable(CWellDataManager& database, const std::filesystem::path& file, TextEncoding encoding)
{
    ReplacingFile out;
    if (!out.Open(file.string())) RefuseFile(file.string(), 0, "the strata table cannot be written");
    std::string line = "well,grade,stratum,parent,top,thickness\n";
    out.Write(line.data(), line.size());
    CWellPosition& positions = *database.GetWellPosition();
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        for (int stratum = 0; stratum < database.GetStratumCount(grade); ++stratum) {
            const CString name = database.GetStratumName(grade, stratum);
            const CString parent = grade > 0 ? database.GetParentNameOfStratum(grade, stratum) : CString();
            for (int well = 0; well < positions.GetDataCount(); ++well) {
                const CWellStratum* strata = database.GetWellStratum(grade, well);
                if (strata == nullptr || stratum >= strata->GetStratumCount()) continue;
                const WELLSTRATUM& record = *strata->GetData(stratum);
                if (record.GetTopDepth() == WELL_NO_VALUE) continue;
                line.clear();
                AppendText(line, positions.GetName(well), encoding);
                line += ',' + std::to_string(grade) + ',';
                AppendText(line, name, encoding);
                line += ',';
                AppendText(line, parent, encoding);
                line += ',';
                AppendNumber(line, record.GetTopDepth());
                line += ',';
                AppendNumber(line, record.GetThick() == WELL_NO_VALUE ? 0.0 : record.GetThick());
                line += '\n';
                out.Write(line.data(), line.size());
            }
        }
    }
    if (!out.Commit()) RefuseFile(file.string(), 0, "the strata table cannot be written");
}

}  // namespace orqlog
