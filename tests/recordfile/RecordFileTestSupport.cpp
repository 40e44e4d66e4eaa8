#include "RecordFileTestSupport.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <ostream>

#include "recordfile/CKVMFile.h"

namespace recordtest {

DoubleBits D(double value) { return {std::bit_cast<std::uint64_t>(value)}; }
FloatBits F(float value) { return {std::bit_cast<std::uint32_t>(value)}; }

namespace {

struct ElementPrinter {
    std::ostream& os;
    void operator()(const std::string& text) const { os << "s" << text.size(); }
    void operator()(int value) const { os << "i" << value; }
    void operator()(DoubleBits value) const { os << "d0x" << std::hex << value.bits << std::dec; }
    void operator()(FloatBits value) const { os << "f0x" << std::hex << value.bits << std::dec; }
    void operator()(const Bytes& bytes) const { os << "b" << bytes.size(); }
};

struct ElementWriter {
    CKVMFile& file;
    void operator()(const std::string& text) const { file.AddRecordElement(text.c_str()); }
    void operator()(int value) const { file.AddRecordElement(value); }
    void operator()(DoubleBits value) const { file.AddRecordElement(std::bit_cast<double>(value.bits)); }
    void operator()(FloatBits value) const { file.AddRecordElement(std::bit_cast<float>(value.bits)); }
    void operator()(const Bytes& bytes) const { file.AddRecordElement(bytes.data(), bytes.size()); }
};

// The element at index of whichever kind it is.
std::optional<Element> ReadElement(const CKVMFile& file, int index)
{
    CString text;
    int integer = 0;
    double number = 0;
    float single = 0;
    unsigned char* data = nullptr;
    std::uint64_t length = 0;
    if (file.GetRecordElement(index, text)) return text.str();
    if (file.GetRecordElement(index, integer)) return integer;
    if (file.GetRecordElement(index, number)) return D(number);
    if (file.GetRecordElement(index, single)) return F(single);
    if (file.GetRecordElement(index, data, length)) return Bytes(data, data + length);
    return std::nullopt;
}

}  // namespace

void PrintTo(const Record& record, std::ostream* os)
{
    *os << record.number << "[";
    for (const Element& element : record.elements) {
        std::visit(ElementPrinter{*os}, element);
        *os << " ";
    }
    *os << "]";
}

int WriteRecords(const std::filesystem::path& path, const std::vector<Record>& records)
{
    CKVMFile file;
    if (!file.Open(path.c_str(), CKVMFile::modeWrite)) return 0;
    for (const Record& record : records) {
        file.SetRecordNumber(record.number);
        for (const Element& element : record.elements) std::visit(ElementWriter{file}, element);
        file.WriteNextRecord();
    }
    return file.Close();
}

std::optional<std::vector<Record>> ReadRecords(const std::filesystem::path& path)
{
    CKVMFile file;
    if (!file.Open(path.c_str(), CKVMFile::modeRead)) return std::nullopt;
    std::vector<Record> records;
    while (file.ReadNextRecord()) {
        Record record{file.GetRecordNumber(), {}};
        for (int index = 0;; ++index) {
            std::optional<Element> element = ReadElement(file, index);
            if (!element) break;
            record.elements.push_back(std::move(*element));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace recordtest
