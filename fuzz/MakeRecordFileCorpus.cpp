// Writes the fuzzer's seed record files: small, valid files shaped like the settings files, so
// that fuzzing starts from every element kind and every layout the library uses.
//   make_recordfile_corpus <folder>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "recordfile/CKVMFile.h"

namespace {

constexpr unsigned short kBegin = 79;
constexpr unsigned short kValue = 153;
constexpr unsigned short kEnd = 80;

void Record(CKVMFile& file, unsigned short number, const std::function<void(CKVMFile&)>& elements = {})
{
    file.SetRecordNumber(number);
    if (elements) elements(file);
    file.WriteNextRecord();
}

bool Write(const std::filesystem::path& path, const std::function<void(CKVMFile&)>& body)
{
    CKVMFile file;
    if (!file.Open(path.c_str(), CKVMFile::modeWrite)) return false;
    body(file);
    return file.Close() != 0;
}

void Scalars(CKVMFile& file)
{
    Record(file, kBegin, [](CKVMFile& f) { f.AddRecordElement("Start"); });
    Record(file, kValue, [](CKVMFile& f) {
        f.AddRecordElement("m_iGradeGroup");
        f.AddRecordElement(2);
    });
    Record(file, kValue, [](CKVMFile& f) {
        f.AddRecordElement("m_dTopDepth");
        f.AddRecordElement(1203.5);
    });
    Record(file, kValue, [](CKVMFile& f) {
        f.AddRecordElement("m_fAngle");
        f.AddRecordElement(-0.0f);
    });
    Record(file, kValue, [](CKVMFile& f) {
        f.AddRecordElement("\xD3\xCD\xD7\xE9");  // a GBK key
        f.AddRecordElement("");
    });
    Record(file, kEnd);
}

void EveryKind(CKVMFile& file)
{
    unsigned char block[92] = {};
    for (unsigned i = 0; i < sizeof block; ++i) block[i] = static_cast<unsigned char>(i * 37);
    Record(file, kValue, [&](CKVMFile& f) {
        f.AddRecordElement("mixed");
        f.AddRecordElement(std::numeric_limits<int>::min());
        f.AddRecordElement(3.4028234663852886e38);
        f.AddRecordElement(std::numeric_limits<float>::quiet_NaN());
        f.AddRecordElement(block, sizeof block);
        f.AddRecordElement(static_cast<const unsigned char*>(nullptr), 0);
    });
    Record(file, 0);
    Record(file, 65535, [](CKVMFile& f) { f.AddRecordElement(std::string(300, 'x').c_str()); });
}

void StringList(CKVMFile& file)
{
    Record(file, kBegin);
    Record(file, kValue, [](CKVMFile& f) {
        f.AddRecordElement("m_strarrayWells");
        f.AddRecordElement(20);
        for (int i = 0; i < 20; ++i) f.AddRecordElement(("W" + std::to_string(i)).c_str());
    });
    Record(file, kEnd);
}

void ObjectList(CKVMFile& file)
{
    Record(file, kBegin);
    Record(file, kValue, [](CKVMFile& f) {
        f.AddRecordElement("m_vectorWells");
        f.AddRecordElement(2);
    });
    for (int i = 0; i < 2; ++i) {
        Record(file, kBegin);
        Record(file, kValue, [i](CKVMFile& f) {
            f.AddRecordElement("m_strWellName");
            f.AddRecordElement(("W" + std::to_string(i)).c_str());
        });
        Record(file, kEnd);
    }
    Record(file, kValue, [](CKVMFile& f) { f.AddRecordElement("m_itemNested"); });
    Record(file, kBegin);
    Record(file, kEnd);
    Record(file, kEnd);
}

// A file of the first version, whose records carry no checksum: still read, so still fuzzed.
bool WriteVersionOne(const std::filesystem::path& path)
{
    const unsigned char bytes[] = {'O', 'R',    'Q', 'K', 'V', 'M', 1,   0,               // header, version 1
                                   9,   kBegin, 0,   1,   5,   'S', 't', 'a',  'r', 't',  // begin "Start"
                                   15,  kValue, 0,   1,   5,   'd', 'e', 'p',  't', 'h',
                                   2,   4,      7,   0,   0,   0,   2,   kEnd, 0};
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool written =
        Write(folder / "empty.cfg", [](CKVMFile&) {}) && Write(folder / "scalars.cfg", Scalars) &&
        Write(folder / "every-kind.cfg", EveryKind) && Write(folder / "string-list.cfg", StringList) &&
        Write(folder / "object-list.cfg", ObjectList) && WriteVersionOne(folder / "version-one.cfg");
    return written ? 0 : 1;
}
