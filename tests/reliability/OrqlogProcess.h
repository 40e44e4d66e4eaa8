#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace orqlog::test {

// The orqlog executable run as a process of its own, as a person at a terminal runs it, so that
// it can be killed at any instant or run beside another one.
class OrqlogProcess {
public:
    // Starts orqlog with the arguments; its output goes to files that Out() and Err() read.
    explicit OrqlogProcess(const std::vector<std::string>& args);
    ~OrqlogProcess();
    OrqlogProcess(const OrqlogProcess&) = delete;
    OrqlogProcess& operator=(const OrqlogProcess&) = delete;

    // Waits for the end; the exit status, or 128 + the signal that ended it.
    int Wait();
    // Kills it at once, as a power cut or `kill -9` would, and waits for the end.
    void Kill();

    std::string Out() const;
    std::string Err() const;

private:
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_outFile;
    std::string m_errFile;
};

// Runs orqlog to its end: the exit status and what it printed.
struct Finished {
    int status;
    std::string out;
    std::string err;
};
Finished RunToEnd(const std::vector<std::string>& args);

}  // namespace orqlog::test
