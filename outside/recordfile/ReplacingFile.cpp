#include "recordfile/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "recordfile/CommitTransaction.h"
#include "recordfile/TemporaryFiles.h"

namespace {

// Large enough that a save of many small records costs few system calls.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Where a save must put the file, and with which permissions. An existing target is replaced
// where it really lies, so a link to it keeps working, and keeps its permissions. A target
// that may not be written (no write permission for anyone counts, as a read-only file does
// for the user even with rights to override it) or that is not a plain file cannot be saved;
// the target is only looked at, never opened, so a pipe in its place cannot block the save.
struct TargetPlace {
    std::string path;
    std::optional<mode_t> mode;
    const char* refusal = nullptr;
};

TargetPlace PlaceOf(const std::string& target)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) return {target, std::nullopt, "cannot be reached"};
        return {target, std::nullopt};
    }
    if (!S_ISREG(status.st_mode)) return {target, std::nullopt, "is not a regular file"};
    if ((status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
        return {target, std::nullopt, "is read-only"};
    }
    char* real = ::realpath(target.c_str(), nullptr);
    if (real == nullptr) return {target, std::nullopt, "cannot be reached"};
    TargetPlace place{real, status.st_mode & 07777};
    std::free(real);
    return place;
}

// Inside a commit scope a file that cannot be saved makes the whole commit fail.
void ReportFailure(const std::string& target, const char* reason)
{
    if (CommitTransaction* transaction = CommitTransaction::Current()) transaction->Fail(target, reason);
}

}  // namespace

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open(const std::string& target)
{
    Discard();
    const TargetPlace place = PlaceOf(target);
    if (place.refusal) {
        ReportFailure(target, place.refusal);
        return false;
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = temporaryfiles::NameFor(place.path, attempt);
        m_fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0 && place.mode && ::fchmod(m_fd, *place.mode) != 0) {
            ::close(m_fd);
            ::unlink(temporary.c_str());
            m_fd = -1;
            ReportFailure(target, "could not be given its permissions");
            return false;
        }
        if (m_fd >= 0) {
            m_requested = target;
            m_target = place.path;
            m_temporary = std::move(temporary);
            m_failed = false;
            m_buffer.clear();
            m_buffer.reserve(kBlockSize);
            return true;
        }
        if (errno != EEXIST) break;
    }
    ReportFailure(target, "could not be created in its folder");
    return false;
}

void ReplacingFile::Write(const void* data, std::size_t size)
{
    if (!IsOpen() || m_failed) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (m_buffer.size() + size <= kBlockSize) {
        m_buffer.insert(m_buffer.end(), bytes, bytes + size);
        if (m_buffer.size() == kBlockSize) Flush();
        return;
    }
    // A large piece goes straight to the file rather than through the buffer.
    if (Flush() && !WriteAll(bytes, size)) m_failed = true;
}

bool ReplacingFile::Commit()
{
    if (!IsOpen()) return false;
    const bool written = Flush() && ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!written || !closed) {
        ::unlink(m_temporary.c_str());
        ReportFailure(m_requested, "could not be written in full");
        return false;
    }
    if (CommitTransaction* transaction = CommitTransaction::Current()) {
        transaction->Stage(m_requested, m_target, m_temporary);
        return true;
    }
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        ::unlink(m_temporary.c_str());
        return false;
    }
    temporaryfiles::SyncFolderOf(m_target);
    temporaryfiles::RemoveAbandoned(m_target);
    return true;
}

void ReplacingFile::Discard()
{
    if (!IsOpen()) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
}

bool ReplacingFile::Flush()
{
    if (m_failed) return false;
    if (!WriteAll(m_buffer.data(), m_buffer.size())) m_failed = true;
    m_buffer.clear();
    return !m_failed;
}

bool ReplacingFile::WriteAll(const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
