/*
 * Takes an exclusive, non-blocking flock on the lock file and retries every poll interval until a
 * deadline on the monotonic clock passes. Once it holds the lock, it writes its process id into
 * the file so that a later waiter can name the holder in its error. Acquire first drops any lock
 * this object already holds. Release closes the descriptor, and closing it is what lets go of the
 * lock.
 */
#include "recordfile/ProjectLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// Time between failed tries; with the default 3000 ms wait, that is roughly sixty tries.
constexpr long kPollMilliseconds = 50;

// <chrono> cannot be compiled with the library's GBK execution charset; the monotonic clock
// serves as well.
long long NowMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void Pause()
{
    const timespec pause{0, kPollMilliseconds * 1'000'000};
    ::nanosleep(&pause, nullptr);
}

// The text a waiting process shows; the lock holds without it.
bool WriteHolder(int fd)
{
    // Truncating first keeps a shorter id from leaving digits of a longer earlier one after it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

std::string HolderOf(int fd)
{
    char text[32] = {};
    // One byte short of the buffer, so the text stays zero-terminated; a failed or empty read
    // gives an empty holder, which Acquire reports as another process.
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

ProjectLock::~ProjectLock() { Release(); }

bool ProjectLock::Acquire(const std::filesystem::path& lockFile, int waitMilliseconds)
{
    Release();
    m_error.clear();
    m_busy = false;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    // The fstat check refuses anything but a regular file, such as a folder in the lock file's
    // place.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = "The project lock " + lockFile.string() +
                  " cannot be opened: " + (fd < 0 ? std::strerror(errno) : "it is not a regular file") + ".";
        if (fd >= 0) ::close(fd);
        return false;
    }
    const long long deadline = NowMilliseconds() + waitMilliseconds;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EINTR counts as busy, so an interrupted flock is retried within the same deadline rather
        // than ending the wait.
        const bool busy = errno == EWOULDBLOCK || errno == EINTR;
        if (!busy || NowMilliseconds() >= deadline) {
            m_busy = busy;
            const std::string holder = HolderOf(fd);
            m_error = "The project is in use by " +
                      (holder.empty() ? "another process" : "process " + holder) + " (lock " +
                      lockFile.string() + ").";
            ::close(fd);
            return false;
        }
        Pause();
    }
    // Failing to write the id does not give up the lock; a waiter's message only loses the id.
    [[maybe_unused]] const bool holderNoted = WriteHolder(fd);
    m_fd = fd;
    return true;
}

void ProjectLock::Release()
{
    if (m_fd < 0) return;
    ::close(m_fd);  // closing the only descriptor drops the lock
    m_fd = -1;
}
