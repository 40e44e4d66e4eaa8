/*
 * Writes a CSV table one row at a time. The constructor opens the output and writes the header
 * line as given, with no quoting or conversion. Each row is built in m_line by Field calls, with
 * commas inserted between fields, and EndRow writes it out. Commit must come last.
 */
#include "project/CsvTableWriter.h"

#include <charconv>
#include <iterator>

#include "diagnostics/Refusal.h"
#include "text/Terminal.h"

namespace orqlog {

CsvTableWriter::CsvTableWriter(const std::filesystem::path& file, const char* header, TextEncoding encoding,
                               const char* what)
    : m_file(file), m_encoding(encoding), m_what(what)
{
    if (!m_out.Open(file.string())) RefuseFile(file.string(), 0, "the " + m_what + " cannot be written");
    m_line = std::string(header) + '\n';
    m_out.Write(m_line.data(), m_line.size());
    m_line.clear();
}

void CsvTableWriter::Separate()
{
    // The count is tested before it is incremented, so no comma goes before a row's first field.
    if (m_fieldsInRow++ > 0) m_line += ',';
}

CsvTableWriter& CsvTableWriter::Field(const CString& gbkText)
{
    Separate();
    // GBK bytes are kept as they are unless the project is UTF-8.
    const std::string text =
        m_encoding == TextEncoding::Utf8 ? Utf8(gbkText) : std::string(gbkText.GetString());
    // Leading or trailing blanks also force quotes, because the reader would trim them: " a" is
    // written quoted.
    if (text.find_first_of(",\"") == std::string::npos && text.find_first_of(" \t") != 0 &&
        (text.empty() || (text.back() != ' ' && text.back() != '\t'))) {
        m_line += text;
        return *this;
    }
    m_line += '"';
    // Each quote is written twice inside the quotes.
    for (const char c : text) m_line.append(c == '"' ? 2 : 1, c);
    m_line += '"';
    return *this;
}

CsvTableWriter& CsvTableWriter::Field(int value)
{
    Separate();
    m_line += std::to_string(value);
    return *this;
}

CsvTableWriter& CsvTableWriter::Field(double value)
{
    Separate();
    char digits[32];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    m_line.append(digits, result.ptr);
    return *this;
}

void CsvTableWriter::EndRow()
{
    m_line += '\n';
    m_out.Write(m_line.data(), m_line.size());
    m_line.clear();
    // The counter is reset so the next row starts without a comma.
    m_fieldsInRow = 0;
}

void CsvTableWriter::Commit()
{
    if (!m_out.Commit()) RefuseFile(m_file.string(), 0, "the " + m_what + " cannot be written");
}

}  // namespace orqlog
