#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Records as plain values, so tests can write a list of them and compare what comes back.
namespace recordtest {

// A double or float is kept as its bit pattern: -0.0 and NaN payloads must come back exactly.
struct DoubleBits {
    std::uint64_t bits;
    friend bool operator==(const DoubleBits&, const DoubleBits&) = default;
};
struct FloatBits {
    std::uint32_t bits;
    friend bool operator==(const FloatBits&, const FloatBits&) = default;
};
using Bytes = std::vector<unsigned char>;
using Element = std::variant<std::string, int, DoubleBits, FloatBits, Bytes>;

struct Record {
    unsigned short number = 0;
    std::vector<Element> elements;
    friend bool operator==(const Record&, const Record&) = default;
};

DoubleBits D(double value);
FloatBits F(float value);

// Short text for failure messages.
void PrintTo(const Record& record, std::ostream* os);

// Writes the records with CKVMFile and closes the file; the result of Close.
int WriteRecords(const std::filesystem::path& path, const std::vector<Record>& records);
// Reads every record and every element; nothing when the file does not open.
std::optional<std::vector<Record>> ReadRecords(const std::filesystem::path& path);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// Names of the entries of a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

}  // namespace recordtest
