#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A file that is written beside its target and takes the target's place only when the whole
// content has reached the disk, so a save that stops half-way never costs the previous file.
// Writes are gathered into large blocks; a failed write is remembered and makes Commit fail.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file in the target's folder. False, with nothing created, when that
    // is not possible (a missing folder, no permission).
    bool Open(const std::string& target);
    bool IsOpen() const { return m_fd >= 0; }

    void Write(const void* data, std::size_t size);

    // Writes what is buffered, syncs, and renames the temporary file over the target. On any
    // failure the temporary file is removed and the target stays as it was. After a good save
    // the temporary files of this target that ended processes left behind are removed.
    // Inside a CommitScope the synced temporary is handed to the scope instead, which renames it
    // with the scope's other files; a failure here, or in Open, makes that whole commit fail.
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Discard();

private:
    bool Flush();
    bool WriteAll(const unsigned char* data, std::size_t size);

    int m_fd = -1;
    bool m_failed = false;
    std::string m_requested;
    std::string m_target;
    std::string m_temporary;
    std::vector<unsigned char> m_buffer;
};
