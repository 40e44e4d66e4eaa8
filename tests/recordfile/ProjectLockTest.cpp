#include "recordfile/ProjectLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/ScratchProject.h"

namespace {

// A child process that takes the lock, says so through a pipe and holds it until killed.
class LockHoldingChild {
public:
    explicit LockHoldingChild(const std::filesystem::path& lockFile)
    {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ProjectLock lock;
            const char answer = lock.Acquire(lockFile, 0) ? 'y' : 'n';
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &answer, 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        m_holding = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~LockHoldingChild() { Kill(); }

    pid_t Pid() const { return m_pid; }
    bool Holding() const { return m_holding; }
    void Kill()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};

TEST(ProjectLockTest, ASecondHolderWaitsBoundedlyAndIsToldWhoHoldsIt)
{
    ScratchProject project;
    const std::filesystem::path lockFile = project.SettingsFile("project.lock");
    LockHoldingChild child(lockFile);
    ASSERT_TRUE(child.Holding());

    ProjectLock lock;
    EXPECT_FALSE(lock.Acquire(lockFile, 200));
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_NE(lock.Error().find("process " + std::to_string(child.Pid())), std::string::npos) << lock.Error();

    // Another project is another lock.
    ScratchProject other;
    ProjectLock otherLock;
    EXPECT_TRUE(otherLock.Acquire(other.SettingsFile("project.lock"), 0)) << otherLock.Error();

    // The system lets go when the holder dies, however it dies.
    child.Kill();
    EXPECT_TRUE(lock.Acquire(lockFile, 1000)) << lock.Error();
    EXPECT_TRUE(lock.IsHeld());
}

TEST(ProjectLockTest, ReleasedLockCanBeTakenAgainAndAFolderIsRefused)
{
    ScratchProject project;
    const std::filesystem::path lockFile = project.SettingsFile("project.lock");
    {
        ProjectLock first;
        ASSERT_TRUE(first.Acquire(lockFile, 0));
        ProjectLock second;
        EXPECT_FALSE(second.Acquire(lockFile, 0)) << "even within one process";
        first.Release();
        EXPECT_TRUE(second.Acquire(lockFile, 0)) << second.Error();
    }
    ProjectLock again;
    EXPECT_TRUE(again.Acquire(lockFile, 0)) << "a destroyed holder let go";
    again.Release();

    std::filesystem::remove(lockFile);
    std::filesystem::create_directory(lockFile);
    ProjectLock onFolder;
    EXPECT_FALSE(onFolder.Acquire(lockFile, 0));
    EXPECT_NE(onFolder.Error().find(lockFile.string()), std::string::npos) << onFolder.Error();
}

}  // namespace
