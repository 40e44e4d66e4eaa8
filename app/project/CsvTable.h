#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text/TextEncoding.h"

namespace orqlog {

// A comma-separated table as geologists exchange them: a header line, then one record per line.
// Fields may be quoted ("a, b" with "" for a quote) but never span lines; blanks around fields
// are dropped; blank lines are skipped. All text is returned as GBK.
class CsvTable {
public:
    struct Row {
        int line = 0;  // 1-based line number in the file
        std::vector<std::string> fields;
    };

    // Refuses, naming the file and line for a missing or unreadable file, something
    // other than a file, a NUL byte, bytes that are not in the encoding or characters GBK
    // lacks, a quote left open at the end of its line, text after a closing quote, a header
    // naming a column twice, or a row whose field count differs from the header's.
    static CsvTable Read(const std::filesystem::path& path, TextEncoding encoding);

    const std::filesystem::path& Path() const { return m_path; }
    const std::vector<Row>& Rows() const { return m_rows; }
    int HeaderLine() const { return m_headerLine; }

    // Position of the named column (case-insensitive), or -1.
    int FindColumn(std::string_view name) const;
    // Like FindColumn, but a missing column is refused at the header line.
    int RequireColumn(std::string_view name) const;

    // The field as a number, read as every number of the host is; refused at the row's line when
    // it is not one.
    double Number(const Row& row, int column) const;

    // The field for a message, in UTF-8: column "x" holds "abc".
    std::string ShowField(const Row& row, int column) const;

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_header;
    std::vector<Row> m_rows;
    int m_headerLine = 0;
};

}  // namespace orqlog
