#include "recordfile/ReplacingFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Large enough that a save of many small records costs few system calls.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Several objects in one process may save the same file; each gets its own temporary name.
std::string TemporaryName(const std::string& target, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    return target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(attempt) + ".tmp";
}

// The process that wrote a temporary file of this target, read from its name; 0 when the name
// is not one of ours.
pid_t WriterOf(const std::string& fileName, const std::string& targetName)
{
    const std::string prefix = targetName + ".";
    const std::string suffix = ".tmp";
    if (fileName.size() <= prefix.size() + suffix.size() || fileName.compare(0, prefix.size(), prefix) != 0 ||
        fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    pid_t pid = 0;
    const char* end = fileName.data() + fileName.size();
    const auto [stop, error] = std::from_chars(fileName.data() + prefix.size(), end, pid);
    return error == std::errc() && stop != end && *stop == '-' && pid > 0 ? pid : 0;
}

// A save cut short by the end of its process (a crash, a kill, a power cut) leaves its
// temporary file behind; the next good save of the same target clears them away. Files of
// processes still running are theirs to finish.
void RemoveAbandonedTemporaries(const std::string& target)
{
    const std::filesystem::path targetPath(target);
    const std::string targetName = targetPath.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(targetPath.parent_path(), error)) {
        const pid_t writer = WriterOf(entry.path().filename().string(), targetName);
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
    }
}

// The rename itself lives in the folder's entry list, which has its own sync.
void SyncFolder(const std::string& target)
{
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Where a save must put the file, and with which permissions. An existing target is replaced
// where it really lies, so a link to it keeps working, and keeps its permissions. A target
// that may not be written (no write permission for anyone counts, as a read-only file does
// for the user even with rights to override it) or that is not a plain file cannot be saved.
struct TargetPlace {
    std::string path;
    std::optional<mode_t> mode;
};

std::optional<TargetPlace> PlaceOf(const std::string& target)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) return std::nullopt;
        return TargetPlace{target, std::nullopt};
    }
    const bool readOnly = (status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
    if (!S_ISREG(status.st_mode) || readOnly) return std::nullopt;
    char* real = ::realpath(target.c_str(), nullptr);
    if (real == nullptr) return std::nullopt;
    TargetPlace place{real, status.st_mode & 07777};
    std::free(real);
    return place;
}

}  // namespace

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open(const std::string& target)
{
    Discard();
    const std::optional<TargetPlace> place = PlaceOf(target);
    if (!place) return false;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = TemporaryName(place->path, attempt);
        m_fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0 && place->mode && ::fchmod(m_fd, *place->mode) != 0) {
            ::close(m_fd);
            ::unlink(temporary.c_str());
            m_fd = -1;
            return false;
        }
        if (m_fd >= 0) {
            m_target = place->path;
            m_temporary = std::move(temporary);
            m_failed = false;
            m_buffer.clear();
            m_buffer.reserve(kBlockSize);
            return true;
        }
        if (errno != EEXIST) return false;
    }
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
    if (!written || !closed || std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        ::unlink(m_temporary.c_str());
        return false;
    }
    SyncFolder(m_target);
    RemoveAbandonedTemporaries(m_target);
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
