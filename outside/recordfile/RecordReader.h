#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "recordfile/RecordFileState.h"
#include "recordfile/RecordFormat.h"

// Walks the records of a record file, reading it piece by piece into a window that holds at
// least the current record, so each record is checked and parsed while its bytes are still in
// the processor's cache. Every length is checked against the bytes that remain before it is
// used, and each record's checksum before any of it is; the first record that does not fit ends
// the walk, and what was read before it stays valid. Memory is never more than the file's size.
//
// Only regular files are opened, and without blocking, so a pipe or device put in a file's
// place is refused at once instead of hanging the reader. The file stays open until Release,
// so its bytes are those of the file that was opened even if another takes its name meanwhile.
class RecordReader {
public:
    RecordReader() = default;
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Opens the file and reads its header. False when it cannot be read or does not start with
    // our magic and a version this reader knows; State() tells why.
    bool Load(const char* path);
    void Release();
    bool IsLoaded() const { return m_records; }

    // What the file was found to be so far: Whole until a damaged record ends the walk, and
    // kept after Release until the next Load.
    RecordFileState State() const { return m_state; }
    // Of the whole file, while it is open; nothing when no bytes could be read.
    std::optional<ContentFingerprint> Fingerprint() const;

    // Makes the next record current. False at the end of the file or at a damaged record, and
    // from then on; there is no current record afterwards. Element payloads of the record
    // before stay valid only until this call.
    bool Next();
    unsigned short Number() const { return m_number; }
    // The payload of element `index` of the current record when it is of `kind`.
    std::optional<std::span<const unsigned char>> Element(int index, recordformat::ElementKind kind) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_elementCount) return std::nullopt;
        const auto wanted = static_cast<std::size_t>(index);
        const ElementView element = wanted < kIndexedElements ? m_firstElements[wanted] : WalkTo(wanted);
        if (element.kind != static_cast<unsigned char>(kind)) return std::nullopt;
        return std::span<const unsigned char>(element.payload, element.length);
    }

private:
    struct ElementPosition {
        std::size_t index = 0;
        const unsigned char* at = nullptr;
    };
    struct ElementView {
        const unsigned char* payload = nullptr;
        std::size_t length = 0;
        unsigned char kind = 0;
    };
    // Records of the settings files hold a key and a few values; those are found without a walk.
    static constexpr std::size_t kIndexedElements = 8;

    ElementView WalkTo(std::size_t index) const;
    void ClearCurrent();
    bool CheckElements(const unsigned char* pos, const unsigned char* end, std::size_t& count);
    // Makes the window hold at least `wanted` bytes from m_pos (fewer at the end of the file).
    // False when reading failed.
    bool Fill(std::size_t wanted);
    // Checks the frames that the window holds whole beyond m_verified. Checking a run of them at
    // once lets the processor overlap their checksums.
    void Verify();
    // Bytes from m_pos that the next frame needs in the window, as far as can be told yet.
    std::size_t NextFrameSize() const;
    std::size_t Buffered() const { return m_filled - m_pos; }
    std::uint64_t Unread() const { return m_fileSize - m_windowStart - m_filled; }
    void End(RecordFileState state);

    int m_fd = -1;
    std::uint64_t m_fileSize = 0;
    // m_window[0] is byte m_windowStart of the file; m_filled bytes are valid; the next record
    // starts at m_pos.
    std::unique_ptr<unsigned char[]> m_window;
    std::size_t m_capacity = 0;
    std::uint64_t m_windowStart = 0;
    std::size_t m_filled = 0;
    std::size_t m_pos = 0;
    // Frames of the window before m_verified are whole; there the walk stops for m_verifyStop
    // unless more bytes make the next frame whole (Whole: nothing wrong seen yet).
    std::size_t m_verified = 0;
    RecordFileState m_verifyStop = RecordFileState::Whole;
    mutable std::optional<ContentFingerprint> m_fingerprint;
    bool m_records = false;
    bool m_checksummed = false;
    bool m_ended = false;
    RecordFileState m_state = RecordFileState::Absent;

    unsigned short m_number = 0;
    const unsigned char* m_recordEnd = nullptr;
    std::size_t m_elementCount = 0;
    std::array<ElementView, kIndexedElements> m_firstElements{};
    // Beyond those, callers ask for elements in order; resuming from the last one found keeps
    // a long string list linear.
    mutable ElementPosition m_lastElement;
};
