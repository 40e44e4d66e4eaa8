#include "recordfile/RecordReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

using recordformat::ElementKind;

namespace {

// The file's bytes in one block of exactly its size; an empty pointer when it cannot be read.
std::unique_ptr<unsigned char[]> ReadWholeFile(const char* path, std::size_t& size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::unique_ptr<unsigned char[]> data;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        try {
            data = std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(info.st_size));
        } catch (const std::bad_alloc&) {
        }
    }
    size = 0;
    while (data && size < static_cast<std::size_t>(info.st_size)) {
        const ssize_t got = ::read(fd, data.get() + size, static_cast<std::size_t>(info.st_size) - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) data.reset();
        if (got <= 0) break;  // a file that shrank meanwhile is taken as far as it goes
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return data;
}

bool HasOurHeader(const unsigned char* data, std::size_t size)
{
    if (size < recordformat::kHeaderSize) return false;
    if (!std::equal(recordformat::kMagic.begin(), recordformat::kMagic.end(), data)) return false;
    std::uint16_t version = 0;
    std::memcpy(&version, data + recordformat::kMagic.size(), sizeof version);
    return version == recordformat::kVersion;
}

// Steps over one element already known to be whole.
const unsigned char* SkipElement(const unsigned char* at, const unsigned char* end)
{
    const unsigned char* pos = at + 1;
    std::uint64_t length = 0;
    recordformat::ReadVarint(pos, end, length);
    return pos + length;
}

}  // namespace

bool RecordReader::Load(const char* path)
{
    Release();
    std::size_t size = 0;
    std::unique_ptr<unsigned char[]> data = ReadWholeFile(path, size);
    if (!data || !HasOurHeader(data.get(), size)) return false;
    m_data = std::move(data);
    m_size = size;
    m_next = recordformat::kHeaderSize;
    return true;
}

void RecordReader::Release()
{
    m_data.reset();
    m_size = 0;
    m_next = 0;
    m_ended = false;
    ClearCurrent();
}

bool RecordReader::Next()
{
    ClearCurrent();
    if (!m_data || m_ended) return false;
    const unsigned char* pos = m_data.get() + m_next;
    const unsigned char* const end = m_data.get() + m_size;
    std::uint64_t bodyLength = 0;
    std::size_t count = 0;
    // The normal end of the file fails the first check like a cut-off length does.
    if (!recordformat::ReadVarint(pos, end, bodyLength) || bodyLength < recordformat::kRecordNumberSize ||
        bodyLength > static_cast<std::uint64_t>(end - pos) ||
        !CheckElements(pos + recordformat::kRecordNumberSize, pos + bodyLength, count)) {
        m_ended = true;
        return false;
    }
    std::uint16_t number = 0;
    std::memcpy(&number, pos, sizeof number);
    m_number = number;
    m_recordEnd = pos + bodyLength;
    m_elementCount = count;
    m_next = static_cast<std::size_t>(m_recordEnd - m_data.get());
    return true;
}

bool RecordReader::CheckElements(const unsigned char* pos, const unsigned char* end, std::size_t& count)
{
    count = 0;
    while (pos < end) {
        const unsigned char kind = *pos++;
        std::uint64_t length = 0;
        if (!recordformat::IsKnownKind(kind) || !recordformat::ReadVarint(pos, end, length) ||
            length > static_cast<std::uint64_t>(end - pos)) {
            return false;
        }
        const std::size_t fixedSize = recordformat::FixedPayloadSize(static_cast<ElementKind>(kind));
        if (fixedSize != 0 && length != fixedSize) return false;
        if (count < kIndexedElements) m_firstElements[count] = {pos, static_cast<std::size_t>(length), kind};
        pos += length;
        ++count;
    }
    return true;
}

RecordReader::ElementView RecordReader::WalkTo(std::size_t index) const
{
    const ElementView& lastIndexed = m_firstElements[kIndexedElements - 1];
    ElementPosition position{kIndexedElements, lastIndexed.payload + lastIndexed.length};
    if (m_lastElement.at && m_lastElement.index <= index) position = m_lastElement;
    while (position.index < index) {
        position.at = SkipElement(position.at, m_recordEnd);
        ++position.index;
    }
    m_lastElement = position;
    const unsigned char* payload = position.at + 1;
    std::uint64_t length = 0;
    recordformat::ReadVarint(payload, m_recordEnd, length);
    return {payload, static_cast<std::size_t>(length), *position.at};
}

void RecordReader::ClearCurrent()
{
    m_number = 0;
    m_recordEnd = nullptr;
    m_elementCount = 0;
    m_lastElement = {};
}
