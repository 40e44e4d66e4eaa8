#pragma once

#include <filesystem>
#include <string>

#include "framework/CString.h"
#include "recordfile/ReplacingFile.h"
#include "text/TextEncoding.h"

namespace orqlog {

// Writes a project table the way CsvTable reads it back: text in the project's encoding, quoted
// only where a comma, a quote or surrounding blanks would change it, and numbers as the shortest
// text that reads back as the same double. The file takes its place on Commit (inside a command's
// commit, together with the settings), or not at all.
class CsvTableWriter {
public:
    // Refuses (throws Refusal) when the file cannot be created; `what` names the table.
    CsvTableWriter(const std::filesystem::path& file, const char* header, TextEncoding encoding,
                   const char* what);

    CsvTableWriter& Field(const CString& gbkText);
    CsvTableWriter& Field(int value);
    CsvTableWriter& Field(double value);
    void EndRow();

    // Refuses when the file could not be written whole.
    void Commit();

private:
    void Separate();

    std::filesystem::path m_file;
    TextEncoding m_encoding;
    std::string m_what;
    ReplacingFile m_out;
    std::string m_line;
    int m_fieldsInRow = 0;
};

}  // namespace orqlog
