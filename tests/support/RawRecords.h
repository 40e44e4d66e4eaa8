#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "framework/CString.h"
#include "recordfile/CKVMFile.h"

// Settings files as plain records of strings and ints, for writing files that no writer of the
// library produces and for looking at what a writer put into a file. Header only, so test
// programs that do not use record files need not link them.
namespace rawrecords {

using Element = std::variant<std::string, int>;

struct Record {
    unsigned short number = 0;
    std::vector<Element> elements;
    friend bool operator==(const Record&, const Record&) = default;
};

// Writes the records, replacing the file; false when it cannot be written.
inline bool Write(const std::filesystem::path& path, const std::vector<Record>& records)
{
    CKVMFile file;
    if (!file.Open(path.c_str(), CKVMFile::modeWrite)) return false;
    for (const Record& record : records) {
        file.SetRecordNumber(record.number);
        for (const Element& element : record.elements) {
            if (const auto* text = std::get_if<std::string>(&element)) {
                file.AddRecordElement(text->c_str());
            } else {
                file.AddRecordElement(std::get<int>(element));
            }
        }
        file.WriteNextRecord();
    }
    return file.Close() != 0;
}

// Every record with its leading string and int elements (reading stops at an element of
// another kind); empty when the file does not open.
inline std::vector<Record> Read(const std::filesystem::path& path)
{
    std::vector<Record> records;
    CKVMFile file;
    if (!file.Open(path.c_str(), CKVMFile::modeRead)) return records;
    while (file.ReadNextRecord()) {
        Record& record = records.emplace_back();
        record.number = file.GetRecordNumber();
        for (int index = 0;; ++index) {
            CString text;
            int value = 0;
            if (file.GetRecordElement(index, text)) {
                record.elements.emplace_back(text.str());
            } else if (file.GetRecordElement(index, value)) {
                record.elements.emplace_back(value);
            } else {
                break;
            }
        }
    }
    return records;
}

}  // namespace rawrecords
