/*
 * Reads a record file through a sliding window. Load opens the file, classifies it and checks the
 * header. Fill moves the unconsumed tail to the window's start and reads more, and Verify checks
 * each frame's length and checksum as soon as the window holds it whole, advancing m_verified.
 * Next hands out only frames before m_verified, checks their elements, indexes the first eight,
 * and ends the walk at the first damage found by Verify or by parsing. Element payloads point into
 * the window, and a Fill may move or replace it, so Next clears the current record before anything
 * else.
 */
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

// Small enough that a piece just read is still in the cache while its records are checked and
// parsed; large enough that a big file costs few reads.
constexpr std::size_t kReadPiece = std::size_t{256} << 10;

RecordFileState StateOfFailedOpen(const char* path)
{
    // ENOTDIR means a path component is not a folder, so nothing by that name can exist.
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
    // Comparing only the bytes present makes a three-byte file that matches the magic's first
    // three bytes CutShort rather than Foreign.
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
    // Skips the kind byte; CheckElements already bounded the varint and payload, so the result of
    // ReadVarint needs no check.
    const unsigned char* pos = at + 1;
    std::uint64_t length = 0;
    recordformat::ReadVarint(pos, end, length);
    return pos + length;
}

}  // namespace

RecordReader::~RecordReader() { Release(); }

bool RecordReader::Load(const char* path)
{
    Release();
    m_fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        m_state = StateOfFailedOpen(path);
        return false;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_state = S_ISREG(info.st_mode) ? RecordFileState::Unreadable : RecordFileState::NotRegularFile;
        Release();
        return false;
    }
    m_fileSize = static_cast<std::uint64_t>(info.st_size);
    // An empty file counts as damaged, since a record file always has at least a header.
    if (m_fileSize == 0) {
        m_state = RecordFileState::Empty;
        return false;
    }
    if (!Fill(recordformat::kHeaderSize)) {
        m_state = RecordFileState::Unreadable;
        return false;
    }
    std::uint16_t version = 0;
    // Buffered is zero only if the file shrank to nothing after fstat; a file shorter than the
    // header reaches CheckHeader and is CutShort or Foreign.
    m_state = Buffered() == 0 ? RecordFileState::Empty : CheckHeader(m_window.get(), Buffered(), version);
    m_records = m_state == RecordFileState::Whole;
    // Only version 1 lacks the checksum; when the header check failed, version stays 0, but
    // m_records is then false and the flag goes unused.
    m_checksummed = version != recordformat::kVersionWithoutChecksum;
    if (m_records) {
        // The first frame starts right after the header; Verify checks any frames that the header
        // read already brought in whole.
        m_pos = recordformat::kHeaderSize;
        m_verified = m_pos;
        Verify();
    }
    return m_records;
}

void RecordReader::Release()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    // m_state is not reset here, so State() still tells why after Release.
    m_fileSize = 0;
    m_window.reset();
    m_capacity = 0;
    m_windowStart = 0;
    m_filled = 0;
    m_pos = 0;
    m_verified = 0;
    m_verifyStop = RecordFileState::Whole;
    m_fingerprint.reset();
    m_records = false;
    m_ended = false;
    ClearCurrent();
}

std::optional<ContentFingerprint> RecordReader::Fingerprint() const
{
    if (m_fd < 0) return std::nullopt;
    if (m_fingerprint) return m_fingerprint;
    // Read apart from the walk, so that asking costs nothing to whoever never asks.
    const auto pieceSize = static_cast<std::size_t>(std::clamp<std::uint64_t>(m_fileSize, 1, kReadPiece));
    std::unique_ptr<unsigned char[]> piece = std::make_unique_for_overwrite<unsigned char[]>(pieceSize);
    ContentFingerprint fingerprint;
    for (;;) {
        // pread at an explicit offset leaves the descriptor's position alone, and Fill's plain
        // read depends on that position.
        const ssize_t got = ::pread(m_fd, piece.get(), pieceSize, static_cast<off_t>(fingerprint.size));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        // Chaining the CRC over the pieces gives the CRC of the whole content.
        fingerprint.crc = Crc32c({piece.get(), static_cast<std::size_t>(got)}, fingerprint.crc);
        fingerprint.size += static_cast<std::uint64_t>(got);
    }
    m_fingerprint = fingerprint;
    return m_fingerprint;
}

bool RecordReader::Fill(std::size_t wanted)
{
    if (Buffered() >= wanted) return true;
    // Near the end of the file fewer bytes exist, so the loop below asks for no more than remain.
    wanted = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, Buffered() + Unread()));
    // Either the frame is bigger than the window, or the room past m_pos is too short: with a 256
    // KiB window, m_pos at 250 KiB and 10 KiB wanted, the tail must move.
    if (wanted > m_capacity || m_pos + wanted > m_capacity) {
        // Move what is left of the window to its start, in a larger block if one record needs it.
        const std::size_t capacity = std::max(
            wanted, static_cast<std::size_t>(std::min<std::uint64_t>(Buffered() + Unread(), kReadPiece)));
        if (capacity > m_capacity) {
            std::unique_ptr<unsigned char[]> larger;
            try {
                larger = std::make_unique_for_overwrite<unsigned char[]>(capacity);
            } catch (const std::bad_alloc&) {
                return false;
            }
            if (Buffered() > 0) std::memcpy(larger.get(), m_window.get() + m_pos, Buffered());
            m_window = std::move(larger);
            m_capacity = capacity;
        } else if (Buffered() > 0) {
            std::memmove(m_window.get(), m_window.get() + m_pos, Buffered());
        }
        // Every window offset shifts down by m_pos so it keeps naming the same file bytes;
        // m_verified stays at or above m_pos because Next consumes only verified frames.
        m_windowStart += m_pos;
        m_filled -= m_pos;
        m_verified -= m_pos;
        m_pos = 0;
    }
    while (Buffered() < wanted) {
        const std::size_t room =
            static_cast<std::size_t>(std::min<std::uint64_t>(m_capacity - m_filled, Unread()));
        // Reads continue at file byte m_windowStart + m_filled, which is the descriptor's
        // position, because Fingerprint never moves it.
        const ssize_t got = ::read(m_fd, m_window.get() + m_filled, room);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) {
            // The file shrank since it was opened: it ends here.
            m_fileSize = m_windowStart + m_filled;
            break;
        }
        m_filled += static_cast<std::size_t>(got);
    }
    // Only after the header is accepted; during Load's header read, m_verified does not yet mark a
    // frame start.
    if (m_records) Verify();
    return true;
}

void RecordReader::Verify()
{
    const unsigned char* const window = m_window.get();
    const unsigned char* const end = window + m_filled;
    const std::size_t checksumSize = m_checksummed ? recordformat::kChecksumSize : 0;
    // After the first damage this loop never runs again, so later Fills return at once; Next
    // reports m_verifyStop when it reaches m_verified.
    while (m_verifyStop == RecordFileState::Whole) {
        const unsigned char* const frame = window + m_verified;
        if (frame == end) return;
        const unsigned char* pos = frame;
        std::uint64_t bodyLength = 0;
        if (!recordformat::ReadVarint(pos, end, bodyLength)) {
            // Ten bytes are always enough for a length; fewer left means the bytes stop inside it.
            const bool cut = end - frame < static_cast<std::ptrdiff_t>(recordformat::kMaxVarintSize);
            // A length cut off by the window's end, with file bytes still unread, waits for the
            // next Fill.
            if (cut && Unread() > 0) return;
            m_verifyStop = cut ? RecordFileState::CutShort : RecordFileState::Malformed;
            return;
        }
        const auto buffered = static_cast<std::uint64_t>(end - pos);
        const std::uint64_t left = buffered + Unread();
        // Compares before subtracting so nothing wraps: with 20 bytes left, a body of 18 and a
        // checksum of 4, 20 - 18 = 2 < 4 gives CutShort.
        if (bodyLength > left || left - bodyLength < checksumSize) {
            m_verifyStop = RecordFileState::CutShort;
            return;
        }
        if (bodyLength + checksumSize > buffered) return;  // the rest is still to be read
        const unsigned char* const checksumAt = pos + bodyLength;
        if (checksumSize != 0) {
            std::uint32_t stored = 0;
            std::memcpy(&stored, checksumAt, sizeof stored);
            // The CRC covers the length varint and the body, from the frame start up to the
            // checksum, masked as the writer stored it.
            const auto frameSize = static_cast<std::size_t>(checksumAt - frame);
            if (recordformat::MaskChecksum(Crc32c({frame, frameSize})) != stored) {
                m_verifyStop = RecordFileState::FailedChecksum;
                return;
            }
        }
        m_verified = static_cast<std::size_t>(checksumAt - window) + checksumSize;
    }
}

std::size_t RecordReader::NextFrameSize() const
{
    const unsigned char* pos = m_window.get() + m_pos;
    std::uint64_t bodyLength = 0;
    if (!recordformat::ReadVarint(pos, m_window.get() + m_filled, bodyLength)) {
        // The length is not whole yet; ten bytes beyond what is buffered is enough to complete any
        // varint.
        return Buffered() + recordformat::kMaxVarintSize;
    }
    const std::uint64_t frameSize = static_cast<std::uint64_t>(pos - (m_window.get() + m_pos)) + bodyLength +
                                    (m_checksummed ? recordformat::kChecksumSize : 0);
    // A length beyond the file was already found out by Verify.
    return static_cast<std::size_t>(std::min<std::uint64_t>(frameSize, Buffered() + Unread()));
}

void RecordReader::End(RecordFileState state)
{
    m_state = state;
    m_ended = true;
}

bool RecordReader::Next()
{
    ClearCurrent();
    if (!m_records || m_ended) return false;
    // A loop, because one Fill may still leave the next frame unverified, as when its length or
    // body spans more than was read.
    while (m_pos >= m_verified) {
        if (m_verifyStop != RecordFileState::Whole) {
            End(m_verifyStop);
            return false;
        }
        if (Buffered() == 0 && Unread() == 0) {
            End(RecordFileState::Whole);
            return false;
        }
        // The wanted size is the whole next frame, so one Fill usually lets Verify pass it.
        if (!Fill(NextFrameSize())) {
            End(RecordFileState::Unreadable);
            return false;
        }
    }
    // The frame was verified: its length fits and its checksum holds.
    const unsigned char* body = m_window.get() + m_pos;
    std::uint64_t bodyLength = 0;
    // Reading the length again cannot fail, since Verify already read it from these bytes.
    recordformat::ReadVarint(body, m_window.get() + m_filled, bodyLength);
    std::size_t count = 0;
    // A body shorter than two bytes cannot hold the record number and is Malformed.
    if (bodyLength < recordformat::kRecordNumberSize ||
        !CheckElements(body + recordformat::kRecordNumberSize, body + bodyLength, count)) {
        End(RecordFileState::Malformed);
        return false;
    }
    std::uint16_t number = 0;
    std::memcpy(&number, body, sizeof number);
    m_number = number;
    m_recordEnd = body + bodyLength;
    m_elementCount = count;
    // Moves past the stored checksum, when there is one, to the next frame.
    m_pos = static_cast<std::size_t>(m_recordEnd - m_window.get()) +
            (m_checksummed ? recordformat::kChecksumSize : 0);
    return true;
}

bool RecordReader::CheckElements(const unsigned char* pos, const unsigned char* end, std::size_t& count)
{
    count = 0;
    while (pos < end) {
        const unsigned char kind = *pos++;
        std::uint64_t length = 0;
        // Every length is checked against the body's end before the payload is skipped, so one bad
        // element makes the whole record Malformed instead of reading past it.
        if (!recordformat::IsKnownKind(kind) || !recordformat::ReadVarint(pos, end, length) ||
            length > static_cast<std::uint64_t>(end - pos)) {
            return false;
        }
        const std::size_t fixedSize = recordformat::FixedPayloadSize(static_cast<ElementKind>(kind));
        if (fixedSize != 0 && length != fixedSize) return false;
        // Indexing the first eight here lets Element reach them without a walk.
        if (count < kIndexedElements) m_firstElements[count] = {pos, static_cast<std::size_t>(length), kind};
        pos += length;
        ++count;
    }
    return true;
}

RecordReader::ElementView RecordReader::WalkTo(std::size_t index) const
{
    const ElementView& lastIndexed = m_firstElements[kIndexedElements - 1];
    // The default start is element 8, just past the last indexed payload.
    ElementPosition position{kIndexedElements, lastIndexed.payload + lastIndexed.length};
    // Resumes from the last element found when it is not past the one asked for; asking for 9 and
    // then 10 walks one element on the second call.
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
    // Reset so that WalkTo never resumes from a pointer into the record before.
    m_lastElement = {};
}
