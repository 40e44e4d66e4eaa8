// Arbitrary bytes as a record file: every record and every element of every kind is read. The
// reader must end cleanly wherever the bytes stop making sense, touch nothing outside the file,
// answer each element as exactly one kind, and say why it stopped.
//
// Random bytes seldom carry a right checksum, so each input is read twice: as it is (the
// checksum path) and with every record's checksum made right (the element parser behind it).

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "recordfile/CKVMFile.h"
#include "recordfile/Crc32c.h"
#include "recordfile/RecordFormat.h"

namespace {

// The input lives in an anonymous in-memory file that CKVMFile opens by its /proc path: no disk
// traffic per run, and nothing to clean up afterwards.
int InputDescriptor()
{
    static const int fd = ::memfd_create("fuzz_recordfile", MFD_CLOEXEC);
    return fd;
}

const std::string& InputPath()
{
    static const std::string path = "/proc/self/fd/" + std::to_string(InputDescriptor());
    return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = InputDescriptor();
    if (fd < 0 || ::ftruncate(fd, 0) != 0) return false;
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Reads element `index` as every kind; how many kinds answered.
int ReadEveryKind(const CKVMFile& file, int index)
{
    CString text;
    int integer = 0;
    double number = 0;
    float single = 0;
    unsigned char* bytes = nullptr;
    std::uint64_t length = 0;
    const int answers = file.GetRecordElement(index, text) + file.GetRecordElement(index, integer) +
                        file.GetRecordElement(index, number) + file.GetRecordElement(index, single) +
                        file.GetRecordElement(index, bytes, length);
    // Touch what came back, so the sanitizer sees any byte outside the file's storage.
    volatile unsigned char sink = 0;
    for (std::uint64_t i = 0; i < length; ++i) sink = sink ^ bytes[i];
    for (int i = 0; i < text.GetLength(); ++i) sink = sink ^ static_cast<unsigned char>(text.GetAt(i));
    return answers;
}

// The input with the checksum of every record frame, as far as frames can be told, made right.
std::vector<std::uint8_t> Resealed(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    if (size < recordformat::kHeaderSize) return bytes;
    const unsigned char* const begin = bytes.data();
    const unsigned char* const end = begin + bytes.size();
    const unsigned char* frame = begin + recordformat::kHeaderSize;
    while (frame < end) {
        const unsigned char* pos = frame;
        std::uint64_t bodyLength = 0;
        if (!recordformat::ReadVarint(pos, end, bodyLength)) break;
        const auto remaining = static_cast<std::uint64_t>(end - pos);
        if (bodyLength > remaining || remaining - bodyLength < recordformat::kChecksumSize) break;
        const unsigned char* checksumAt = pos + bodyLength;
        const std::uint32_t checksum =
            recordformat::MaskChecksum(Crc32c({frame, static_cast<std::size_t>(checksumAt - frame)}));
        std::memcpy(bytes.data() + (checksumAt - begin), &checksum, sizeof checksum);
        frame = checksumAt + recordformat::kChecksumSize;
    }
    return bytes;
}

void ReadWhole()
{
    CKVMFile file;
    if (!file.Open(InputPath().c_str(), CKVMFile::modeRead)) {
        if (file.GetState() == RecordFileState::Whole) __builtin_trap();
        return;
    }
    if (!file.GetFingerprint()) __builtin_trap();
    while (file.ReadNextRecord()) {
        if (ReadEveryKind(file, -1) != 0 || ReadEveryKind(file, INT_MAX) != 0) __builtin_trap();
        for (int index = 0;; ++index) {
            const int answers = ReadEveryKind(file, index);
            if (answers > 1) __builtin_trap();
            if (answers == 0) break;
        }
    }
    if (file.ReadNextRecord() || file.GetRecordNumber() != 0) __builtin_trap();
    if (file.GetState() == RecordFileState::Absent || file.GetState() == RecordFileState::NotRegularFile) {
        __builtin_trap();
    }
    file.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteInput(data, size)) return 0;
    ReadWhole();
    const std::vector<std::uint8_t> resealed = Resealed(data, size);
    if (!WriteInput(resealed.data(), resealed.size())) return 0;
    ReadWhole();
    return 0;
}
