#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The commit journal: the renames a commit is about to make, written and synced before the
// first of them, so that a commit cut off half-way can be finished by whoever comes next.
//
//   journal := magic "ORQJRNL1", count (uint32), entry*, checksum (uint32), end mark "END."
//   entry   := temporary path, target path; each a length (uint32) and its bytes
//
// The checksum is the CRC-32C of everything before it. Only a journal with a good checksum and
// its end mark is complete; anything less was cut off while it was written.
namespace commitjournal {

struct Entry {
    std::string temporary;
    std::string target;
    friend bool operator==(const Entry&, const Entry&) = default;
};

struct Contents {
    bool complete = false;
    // For an incomplete journal, the entries that could still be read whole.
    std::vector<Entry> entries;
};

// Writes the journal, syncs it and its folder. False, with no journal left, on any failure.
bool Write(const std::filesystem::path& journal, const std::vector<Entry>& entries);
// Nothing found (or not a regular file) reads as incomplete and empty.
Contents Read(const std::filesystem::path& journal);

}  // namespace commitjournal
