#pragma once

#include <filesystem>
#include <string>

// Keeps two processes from changing one project at once: an advisory lock on a lock file (for a
// project, Log/Sys/project.lock) that holds the holder's process id as text. Waiting is bounded,
// never endless; the system drops the lock when its holder ends, however it ends. Locks of two
// projects are two files and never wait for each other.
class ProjectLock {
public:
    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    static constexpr int kDefaultWaitMilliseconds = 3000;

    // Tries for up to waitMilliseconds, polling. False, with Error() naming the holder's process
    // id when it can be read, when another holder keeps it that long or the file cannot be made.
    bool Acquire(const std::filesystem::path& lockFile, int waitMilliseconds = kDefaultWaitMilliseconds);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    const std::string& Error() const { return m_error; }
    // After a failed Acquire: whether another holder kept the lock, rather than the lock file
    // being impossible to open (a folder in its place, a read-only project).
    bool WasBusy() const { return m_busy; }

private:
    int m_fd = -1;
    std::string m_error;
    bool m_busy = false;
};
