#include "host/CsvTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "framework/GbkText.h"
#include "host/InputError.h"

namespace orqlog {
namespace {

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Splits one line into fields; false when a quote is left open.
bool SplitLine(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (true) {
                if (pos >= line.size()) return false;
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            const std::size_t comma = line.find(',', pos);
            pos = comma == std::string_view::npos ? line.size() : comma;
        } else {
            const std::size_t comma = line.find(',', pos);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field = Trimmed(line.substr(pos, end - pos));
            pos = end;
        }
        fields.push_back(std::move(field));
        if (pos >= line.size()) return true;
        ++pos;  // the comma
    }
}

}  // namespace

CsvTable CsvTable::Read(const std::filesystem::path& path, TextEncoding encoding)
{
    const std::string file = path.string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(file, 0, "cannot open the file");

    CsvTable table;
    table.m_path = path;
    std::string raw;
    std::string text;
    std::vector<std::string> fields;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (lineNumber == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        if (raw.find_first_not_of(" \t") == std::string::npos) continue;
        if (!ToGbk(raw, encoding, text)) {
            throw InputError(file, lineNumber,
                             encoding == TextEncoding::Utf8
                                 ? "the line is not valid UTF-8 (for GBK files give --encoding gbk)"
                                 : "the line is not valid GBK");
        }
        if (!SplitLine(text, fields)) throw InputError(file, lineNumber, "a quoted field is not closed");
        if (table.m_header.empty()) {
            table.m_header = fields;
            table.m_headerLine = lineNumber;
            continue;
        }
        if (fields.size() != table.m_header.size()) {
            std::ostringstream message;
            message << "expected " << table.m_header.size() << " fields as in the header, found " << fields.size();
            throw InputError(file, lineNumber, message.str());
        }
        table.m_rows.push_back(Row{lineNumber, fields});
    }
    if (table.m_header.empty()) throw InputError(file, 0, "the file is empty; a header line is required");
    return table;
}

int CsvTable::FindColumn(std::string_view name) const
{
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        if (EqualsIgnoringCase(m_header[i], name)) return static_cast<int>(i);
    }
    return -1;
}

int CsvTable::RequireColumn(std::string_view name) const
{
    const int column = FindColumn(name);
    if (column < 0) throw InputError(m_path.string(), m_headerLine, "the header has no column \"" + std::string(name) + "\"");
    return column;
}

double CsvTable::Number(const Row& row, int column) const
{
    const std::string& field = row.fields[static_cast<std::size_t>(column)];
    double value = 0.0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (field.empty() || ec != std::errc() || ptr != end) {
        throw InputError(m_path.string(), row.line,
                         "column \"" + gbk::ToUtf8(m_header[static_cast<std::size_t>(column)]) + "\" holds \"" +
                             gbk::ToUtf8(field) + "\", which is not a number");
    }
    return value;
}

}  // namespace orqlog
