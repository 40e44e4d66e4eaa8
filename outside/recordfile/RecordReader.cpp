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

// Checks the header and the frames of a file (lengths and checksums) as its bytes arrive, while
// they are still in the processor's cache: checked later, a large file would be fetched from
// memory twice.
class FrameChecker {
public:
    // data holds the first `available` bytes of the file; final when there are no more.
    void Advance(const unsigned char* data, std::size_t available, bool final)
    {
        if (!m_headerKnown) {
            if (available < recordformat::kHeaderSize && !final) return;
            std::uint16_t version = 0;
            m_header = CheckHeader(data, available, version);
            m_checksumSize =
                version == recordformat::kVersionWithoutChecksum ? 0 : recordformat::kChecksumSize;
            m_headerKnown = true;
        }
        if (m_header != RecordFileState::Whole) return;
        while (m_stop == RecordFileState::Whole && (m_checkedEnd < available || final)) {
            if (!CheckFrame(data, available, final)) return;
        }
    }

    RecordFileState Header() const { return m_header; }
    bool Checksummed() const { return m_checksumSize != 0; }
    // Every frame before this offset is whole; at it, reading stops for Stop() (Whole at the
    // clean end of the file).
    std::size_t CheckedEnd() const { return m_checkedEnd; }
    RecordFileState Stop() const { return m_stop; }

private:
    // Checks the frame at m_checkedEnd; false when it needs bytes still to come.
    bool CheckFrame(const unsigned char* data, std::size_t available, bool final)
    {
        const unsigned char* const frame = data + m_checkedEnd;
        const unsigned char* const end = data + available;
        if (frame == end) return false;  // the clean end once final
        const unsigned char* pos = frame;
        std::uint64_t bodyLength = 0;
        if (!recordformat::ReadVarint(pos, end, bodyLength)) {
            // Ten bytes are always enough for a length; fewer left means the bytes stop inside it.
            const bool cut = end - frame < static_cast<std::ptrdiff_t>(recordformat::kMaxVarintSize);
            if (cut && !final) return false;
            m_stop = cut ? RecordFileState::CutShort : RecordFileState::Malformed;
            return false;
        }
        const auto remaining = static_cast<std::uint64_t>(end - pos);
        if (bodyLength > remaining || remaining - bodyLength < m_checksumSize) {
            if (final) m_stop = RecordFileState::CutShort;
            return false;
        }
        const unsigned char* const checksumAt = pos + bodyLength;
        if (m_checksumSize != 0) {
            std::uint32_t stored = 0;
            std::memcpy(&stored, checksumAt, sizeof stored);
            const auto frameSize = static_cast<std::size_t>(checksumAt - frame);
            if (recordformat::MaskChecksum(Crc32c({frame, frameSize})) != stored) {
                m_stop = RecordFileState::FailedChecksum;
                return false;
            }
        }
        m_checkedEnd = static_cast<std::size_t>(checksumAt - data) + m_checksumSize;
        return true;
    }

    bool m_headerKnown = false;
    RecordFileState m_header = RecordFileState::Whole;
    std::size_t m_checksumSize = recordformat::kChecksumSize;
    std::size_t m_checkedEnd = recordformat::kHeaderSize;
    RecordFileState m_stop = RecordFileState::Whole;
};

// Small enough that a piece just read is still in the cache when it is checked.
constexpr std::size_t kReadPiece = std::size_t{256} << 10;

// The file's bytes in one block of exactly its size, checked by checker as they come. Opening
// does not block, whatever sits in the file's place, and anything but a regular file is refused
// before a byte is read.
WholeFile ReadWholeFile(const char* path, FrameChecker& checker)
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
    const auto expected = static_cast<std::size_t>(info.st_size);
    while (file.data && file.size < expected) {
        const ssize_t got =
            ::read(fd, file.data.get() + file.size, std::min(kReadPiece, expected - file.size));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            file.data.reset();
            file.size = 0;
            file.state = RecordFileState::Unreadable;
        }
        if (got <= 0) break;  // a file that shrank meanwhile is taken as far as it goes
        file.size += static_cast<std::size_t>(got);
        checker.Advance(file.data.get(), file.size, false);
    }
    ::close(fd);
    if (file.data) checker.Advance(file.data.get(), file.size, true);
    if (file.data && file.size == 0) file.state = RecordFileState::Empty;
    return file;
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
    FrameChecker checker;
    WholeFile file = ReadWholeFile(path, checker);
    m_state = file.state;
    m_data = std::move(file.data);
    m_size = file.size;
    if (!m_data) return false;
    m_state = checker.Header();
    m_records = m_state == RecordFileState::Whole;
    m_checksummed = checker.Checksummed();
    m_checkedEnd = checker.CheckedEnd();
    m_checkStop = checker.Stop();
    m_next = recordformat::kHeaderSize;
    return m_records;
}

void RecordReader::Release()
{
    m_data.reset();
    m_size = 0;
    m_next = 0;
    m_checkedEnd = 0;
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
    if (m_next >= m_checkedEnd) {
        m_state = m_checkStop;
        m_ended = true;
        return false;
    }
    // The frame was checked on loading: its length fits and its checksum holds.
    const unsigned char* body = m_data.get() + m_next;
    std::uint64_t bodyLength = 0;
    recordformat::ReadVarint(body, m_data.get() + m_size, bodyLength);
    std::size_t count = 0;
    if (bodyLength < recordformat::kRecordNumberSize ||
        !CheckElements(body + recordformat::kRecordNumberSize, body + bodyLength, count)) {
        m_state = RecordFileState::Malformed;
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
