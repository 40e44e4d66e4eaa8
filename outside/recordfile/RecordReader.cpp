#include "recordfile/RecordReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "recordfile/Crc32c.h"

using recordformat::ElementKind;

namespace {

struct WholeFile {
    std::unique_ptr<unsigned char[]> data;
    std::size_t size = 0;
    RecordFileState state = RecordFileState::Whole;
};

RecordFileState StateOfFailedOpen(const char* path)
{
    if (errno == ENOENT || errno == ENOTDIR) return RecordFileState::Absent;
    // A socket cannot be opened at all; say what it is rather than that it failed.
    struct stat info {};
    if (::stat(path, &info) == 0 && !S_ISREG(info.st_mode)) return RecordFileState::NotRegularFile;
    return RecordFileState::Unreadable;
}

// The file's bytes in one block of exactly its size. Opening does not block, whatever sits in
// the file's place, and anything but a regular file is refused before a byte is read.
WholeFile ReadWholeFile(const char* path)
{
    WholeFile file;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.state = StateOfFailedOpen(path);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.state = RecordFileState::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        file.state = RecordFileState::NotRegularFile;
    } else if (info.st_size == 0) {
        file.state = RecordFileState::Empty;
    } else {
        try {
            file.data =
                std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(info.st_size));
        } catch (const std::bad_alloc&) {
            file.state = RecordFileState::Unreadable;
        }
    }
    while (file.data && file.size < static_cast<std::size_t>(info.st_size)) {
        const ssize_t got =
            ::read(fd, file.data.get() + file.size, static_cast<std::size_t>(info.st_size) - file.size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            file.data.reset();
            file.size = 0;
            file.state = RecordFileState::Unreadable;
        }
        if (got <= 0) break;  // a file that shrank meanwhile is taken as far as it goes
        file.size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (file.data && file.size == 0) file.state = RecordFileState::Empty;
    return file;
}

// Whole for our magic and a version this reader knows; a file too short for the header whose
// bytes begin like one was cut, anything else is not ours.
RecordFileState CheckHeader(const unsigned char* data, std::size_t size, std::uint16_t& version)
{
    const std::size_t magicBytes = std::min(size, recordformat::kMagic.size());
    if (!std::equal(recordformat::kMagic.begin(), recordformat::kMagic.begin() + magicBytes, data)) {
        return RecordFileState::Foreign;
    }
    if (size < recordformat::kHeaderSize) return RecordFileState::CutShort;
    std::memcpy(&version, data + recordformat::kMagic.size(), sizeof version);
    const bool known = version == recordformat::kVersion || version == recordformat::kVersionWithoutChecksum;
    return known ? RecordFileState::Whole : RecordFileState::Foreign;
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
    WholeFile file = ReadWholeFile(path);
    m_state = file.state;
    m_data = std::move(file.data);
    m_size = file.size;
    if (!m_data) return false;
    std::uint16_t version = 0;
    m_state = CheckHeader(m_data.get(), m_size, version);
    m_records = m_state == RecordFileState::Whole;
    m_checksummed = version != recordformat::kVersionWithoutChecksum;
    m_next = recordformat::kHeaderSize;
    return m_records;
}

void RecordReader::Release()
{
    m_data.reset();
    m_size = 0;
    m_next = 0;
    m_records = false;
    m_ended = false;
    ClearCurrent();
}

std::optional<ContentFingerprint> RecordReader::Fingerprint() const
{
    if (!m_data) return std::nullopt;
    return ContentFingerprint{m_size, Crc32c({m_data.get(), m_size})};
}

bool RecordReader::Next()
{
    ClearCurrent();
    if (!m_records || m_ended) return false;
    const unsigned char* body = nullptr;
    std::uint64_t bodyLength = 0;
    std::size_t count = 0;
    RecordFileState stop = CheckFrame(m_data.get() + m_next, body, bodyLength);
    if (stop == RecordFileState::Whole && body != nullptr &&
        (bodyLength < recordformat::kRecordNumberSize ||
         !CheckElements(body + recordformat::kRecordNumberSize, body + bodyLength, count))) {
        stop = RecordFileState::Malformed;
    }
    if (stop != RecordFileState::Whole || body == nullptr) {
        m_state = stop;
        m_ended = true;
        return false;
    }
    std::uint16_t number = 0;
    std::memcpy(&number, body, sizeof number);
    m_number = number;
    m_recordEnd = body + bodyLength;
    m_elementCount = count;
    m_next = static_cast<std::size_t>(m_recordEnd - m_data.get()) +
             (m_checksummed ? recordformat::kChecksumSize : 0);
    return true;
}

RecordFileState RecordReader::CheckFrame(const unsigned char* pos, const unsigned char*& body,
                                         std::uint64_t& bodyLength) const
{
    const unsigned char* const frame = pos;
    const unsigned char* const end = m_data.get() + m_size;
    body = nullptr;
    if (pos == end) return RecordFileState::Whole;
    if (!recordformat::ReadVarint(pos, end, bodyLength)) {
        // Ten bytes are always enough for a length; fewer left means the file stops inside it.
        return end - pos < static_cast<std::ptrdiff_t>(recordformat::kMaxVarintSize)
                   ? RecordFileState::CutShort
                   : RecordFileState::Malformed;
    }
    const std::size_t checksumSize = m_checksummed ? recordformat::kChecksumSize : 0;
    const auto remaining = static_cast<std::uint64_t>(end - pos);
    if (bodyLength > remaining || remaining - bodyLength < checksumSize) return RecordFileState::CutShort;
    if (m_checksummed) {
        const unsigned char* stored = pos + bodyLength;
        std::uint32_t expected = 0;
        std::memcpy(&expected, stored, sizeof expected);
        if (recordformat::MaskChecksum(Crc32c({frame, static_cast<std::size_t>(stored - frame)})) !=
            expected) {
            return RecordFileState::FailedChecksum;
        }
    }
    body = pos;
    return RecordFileState::Whole;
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
