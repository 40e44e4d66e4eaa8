#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "recordfile/RecordFileState.h"
#include "recordfile/RecordFormat.h"

// Walks the records of a record file held whole in memory. Every length is checked against the
// bytes that remain before it is used, and each record's checksum before any of it is; the first
// record that does not fit ends the walk, and what was read before it stays valid. Memory is
// the file's own size and nothing more.
//
// Only regular files are opened, and without blocking, so a pipe or device put in a file's
// place is refused at once instead of hanging the reader.
class RecordReader {
public:
    // Reads the whole file. False when it cannot be read or does not start with our magic and a
    // version this reader knows; State() tells why.
    bool Load(const char* path);
    void Release();
    bool IsLoaded() const { return m_records; }

    // What the file was found to be so far: Whole until a damaged record ends the walk, and
    // kept after Release until the next Load.
    RecordFileState State() const { return m_state; }
    // Of the bytes loaded, while they are loaded; nothing when no bytes could be read.
    std::optional<ContentFingerprint> Fingerprint() const;

    // Makes the next record current. False at the end of the file or at a damaged record, and
    // from then on; there is no current record afterwards.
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

    std::unique_ptr<unsigned char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_next = 0;
    // Frames up to here were found whole on loading; there reading stops, for m_checkStop.
    std::size_t m_checkedEnd = 0;
    RecordFileState m_checkStop = RecordFileState::Whole;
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
