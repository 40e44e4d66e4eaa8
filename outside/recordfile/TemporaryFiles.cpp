#include "recordfile/TemporaryFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>

namespace temporaryfiles {

namespace {

constexpr std::string_view kSuffix = ".tmp";

// The process that wrote a temporary file, read from what follows "<target>." in its name; 0
// when the rest is not of our form.
pid_t WriterFromTail(std::string_view tail)
{
    if (tail.size() <= kSuffix.size() || !tail.ends_with(kSuffix)) return 0;
    pid_t pid = 0;
    const char* end = tail.data() + tail.size();
    const auto [stop, error] = std::from_chars(tail.data(), end, pid);
    return error == std::errc() && stop != end && *stop == '-' && pid > 0 ? pid : 0;
}

bool HasEnded(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace

// Several objects in one process may save the same file; each gets its own temporary name.
std::string NameFor(const std::string& target, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    return target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(attempt) + ".tmp";
}

bool BelongsTo(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    if (temporary.parent_path() != target.parent_path()) return false;
    const std::string name = temporary.filename().string();
    const std::string prefix = target.filename().string() + ".";
    return name.starts_with(prefix) && WriterFromTail(std::string_view(name).substr(prefix.size())) > 0;
}

// A save cut short by the end of its process (a crash, a kill, a power cut) leaves its
// temporary file behind; the next good save of the same target clears them away. Files of
// processes still running are theirs to finish.
void RemoveAbandoned(const std::filesystem::path& target)
{
    const std::string prefix = target.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t writer = WriterFromTail(std::string_view(name).substr(prefix.size()));
        if (writer > 0 && HasEnded(writer)) ::unlink(entry.path().c_str());
    }
}

// Without knowing the targets, a temporary is recognised by its tail: the last ".<pid>-" part
// before ".tmp" whose writer is gone.
void RemoveAbandonedIn(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            const pid_t writer = WriterFromTail(std::string_view(name).substr(dot + 1));
            if (writer > 0) {
                if (HasEnded(writer)) ::unlink(entry.path().c_str());
                break;
            }
        }
    }
}

void SyncFolderOf(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace temporaryfiles
