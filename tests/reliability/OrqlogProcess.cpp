#include "reliability/OrqlogProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace orqlog::test {
namespace {

std::string ScratchFileName(const char* what)
{
    static std::atomic<int> counter{0};
    return "/tmp/orq_process_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "." + what;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

OrqlogProcess::OrqlogProcess(const std::vector<std::string>& args)
    : m_outFile(ScratchFileName("out")), m_errFile(ScratchFileName("err"))
{
    std::vector<std::string> command{ORQLOG_EXECUTABLE};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : command) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int error = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

OrqlogProcess::~OrqlogProcess()
{
    if (m_status < 0) Kill();
    std::remove(m_outFile.c_str());
    std::remove(m_errFile.c_str());
}

int OrqlogProcess::Wait()
{
    if (m_status >= 0) return m_status;
    int raw = 0;
    pid_t ended = -1;
    do {
        ended = ::waitpid(m_pid, &raw, 0);
    } while (ended < 0 && errno == EINTR);
    if (ended < 0) throw std::runtime_error("lost track of an orqlog process");
    m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return m_status;
}

void OrqlogProcess::Kill()
{
    if (m_status >= 0) return;
    ::kill(m_pid, SIGKILL);
    Wait();
}

std::string OrqlogProcess::Out() const { return ReadAll(m_outFile); }

std::string OrqlogProcess::Err() const { return ReadAll(m_errFile); }

Finished RunToEnd(const std::vector<std::string>& args)
{
    OrqlogProcess process(args);
    const int status = process.Wait();
    return {status, process.Out(), process.Err()};
}

}  // namespace orqlog::test
