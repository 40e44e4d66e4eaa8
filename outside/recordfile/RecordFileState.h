#pragma once

#include <cstdint>
#include <optional>

// What reading a record file found. Every state but Absent and Whole means the file is damaged,
// and names how.
enum class RecordFileState {
    Absent,          // nothing by that name
    Whole,           // every byte read and every record intact
    Empty,           // no bytes where records should be
    CutShort,        // the file ends inside its header or a record
    FailedChecksum,  // a record's bytes are not the ones written
    Malformed,       // a record whose checksum holds, or that has none, does not parse
    Foreign,         // not a record file of ours (other bytes, or a version we do not know)
    NotRegularFile,  // a folder, pipe, device or socket in the file's place
    Unreadable,      // the system refused to read it (permissions, an I/O error)
};

constexpr bool IsDamaged(RecordFileState state)
{
    return state != RecordFileState::Absent && state != RecordFileState::Whole;
}

// Plain words for a person, such as "failed its checksum".
const char* DescribeState(RecordFileState state);

// Which bytes a file held: its size and the CRC-32C of its whole content. Two loads of a file
// that nobody changed give the same fingerprint.
struct ContentFingerprint {
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    friend bool operator==(const ContentFingerprint&, const ContentFingerprint&) = default;
};
