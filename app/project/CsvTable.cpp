/*
 * Reads a CSV table into a header and rows held in GBK, then serves lookups of columns and numbers
 * by name. Read takes the file line by line: it drops a trailing CR and a leading UTF-8 byte order
 * mark, refuses NUL bytes, skips blank lines, converts each line to GBK and splits it with
 * SplitLine. The first line kept becomes the header, checked for repeated names; each later line
 * must have as many fields as the header. Every fault is thrown as an InputError naming the file
 * and line. The other methods need a table that Read has filled.
 */
#include "project/CsvTable.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "diagnostics/InputError.h"
#include "framework/CString.h"
#include "framework/GbkText.h"

namespace orqlog {
namespace {

// Column names are GBK, whose trail bytes can equal ASCII letters, so case is folded on whole
// characters only. Fields never hold a NUL byte (Read refuses it), so C strings carry them whole.
bool EqualsIgnoringCase(const std::string& a, std::string_view b)
{
    return CString(a).CompareNoCase(std::string(b).c_str()) == 0;
}

// Only spaces and tabs count as blanks, so other control bytes stay part of a field.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

enum class SplitFault { None, OpenQuote, TextAfterQuote };

// Splits one line into fields. On a fault, `fields` holds the fields before the faulty one.
SplitFault SplitLine(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (true) {
                // The line ended before the closing quote.
                if (pos >= line.size()) return SplitFault::OpenQuote;
                if (line[pos] == '"') {
                    // A doubled quote inside quotes gives one quote, so "a""b" yields a"b.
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
            while (pos < line.size() && IsBlank(line[pos])) ++pos;
            // After the closing quote only blanks may come before the comma; "a" x is refused.
            if (pos < line.size() && line[pos] != ',') return SplitFault::TextAfterQuote;
        } else {
            // An unquoted field runs to the next comma and keeps any quote inside it literally;
            // its trailing blanks are trimmed.
            const std::size_t comma = line.find(',', pos);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            std::size_t last = end;
            while (last > pos && IsBlank(line[last - 1])) --last;
            field.assign(line.substr(pos, last - pos));
            pos = end;
        }
        fields.push_back(std::move(field));
        // A trailing comma takes one more pass and adds an empty field, so a, yields "a" and "".
        if (pos >= line.size()) return SplitFault::None;
        ++pos;  // the comma
    }
}

// A table that is a folder or a device would read as empty, or never end.
void RequireRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing path, or one whose status cannot be read, passes here so that opening the file
    // refuses it.
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    throw InputError(
        path.string(), 0,
        std::filesystem::is_directory(status) ? "it is a folder, not a file" : "it is not a regular file");
}

void RequireDistinctColumns(const std::string& file, int line, const std::vector<std::string>& header)
{
    // Every pair is compared, and the later of the two names is the one reported.
    for (std::size_t i = 1; i < header.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (EqualsIgnoringCase(header[j], header[i])) {
                throw InputError(file, line,
                                 "the header names column \"" + gbk::ToUtf8(header[i]) + "\" twice");
            }
        }
    }
}

}  // namespace

CsvTable CsvTable::Read(const std::filesystem::path& path, TextEncoding encoding)
{
    const std::string file = path.string();
    RequireRegularFile(path);
    // The file is opened in binary mode, so CRLF and LF endings both reach the CR strip below.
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
        // The byte order mark is looked for only on the first line, before the NUL check and the
        // conversion.
        if (lineNumber == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        if (raw.find('\0') != std::string::npos)
            throw InputError(file, lineNumber, "the line holds a NUL byte");
        // Lines of only spaces or tabs are skipped but still counted, so later line numbers match
        // the file.
        if (raw.find_first_not_of(" \t") == std::string::npos) continue;
        if (!ToGbk(raw, encoding, text))
            throw InputError(file, lineNumber, DescribeGbkFailure(raw, encoding));
        switch (SplitLine(text, fields)) {
            case SplitFault::None:
                break;
            case SplitFault::OpenQuote:
                throw InputError(
                    file, lineNumber,
                    in.peek() == std::ifstream::traits_type::eof()
                        ? "a quoted field is not closed"
                        : "a quoted field runs past the end of its line; fields cannot hold line breaks");
            case SplitFault::TextAfterQuote:
                throw InputError(
                    file, lineNumber,
                    "field " + std::to_string(fields.size() + 1) + " has text after its closing quote");
        }
        // SplitLine always yields at least one field, so the first line kept is the only one taken
        // as the header.
        if (table.m_header.empty()) {
            RequireDistinctColumns(file, lineNumber, fields);
            table.m_header = fields;
            table.m_headerLine = lineNumber;
            continue;
        }
        if (fields.size() != table.m_header.size()) {
            std::ostringstream message;
            message << "expected " << table.m_header.size() << " fields as in the header, found "
                    << fields.size();
            throw InputError(file, lineNumber, message.str());
        }
        table.m_rows.push_back(Row{lineNumber, fields});
    }
    // bad() tells a read error apart from the ordinary end of the file that stops the loop.
    if (in.bad()) throw InputError(file, 0, "cannot read the file");
    // An empty header here means the file had no line that was not blank.
    if (table.m_header.empty()) throw InputError(file, 0, "the file is empty; a header line is required");
    return table;
}

int CsvTable::FindColumn(std::string_view name) const
{
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        // The header's names are distinct, so at most one column can match.
        if (EqualsIgnoringCase(m_header[i], name)) return static_cast<int>(i);
    }
    return -1;
}

int CsvTable::RequireColumn(std::string_view name) const
{
    const int column = FindColumn(name);
    if (column < 0)
        throw InputError(m_path.string(), m_headerLine,
                         "the header has no column \"" + std::string(name) + "\"");
    return column;
}

double CsvTable::Number(const Row& row, int column) const
{
    // The column is used as an index without a check, so it must come from RequireColumn or a
    // nonnegative FindColumn.
    const std::string& field = row.fields[static_cast<std::size_t>(column)];
    double value = 0.0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    const char* fault = nullptr;
    // The plus sign is tested first so that it gets its own message, ahead of the generic one
    // below.
    if (field.starts_with('+')) {
        fault = ", which is not a number (numbers take no plus sign)";
    } else if (field.empty() || ec == std::errc::invalid_argument || ptr != end) {
        fault = ", which is not a number";
    } else if (ec == std::errc::result_out_of_range) {
        fault = ", which is out of the range of numbers";
    } else if (!std::isfinite(value)) {
        fault = ", which is not a finite number";
    }
    if (fault != nullptr) throw InputError(m_path.string(), row.line, ShowField(row, column) + fault);
    return value;
}

std::string CsvTable::ShowField(const Row& row, int column) const
{
    const auto index = static_cast<std::size_t>(column);
    return "column \"" + gbk::ToUtf8(m_header[index]) + "\" holds \"" + gbk::ToUtf8(row.fields[index]) + "\"";
}

}  // namespace orqlog
