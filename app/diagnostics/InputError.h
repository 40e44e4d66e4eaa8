#pragma once

#include <stdexcept>
#include <string>

namespace orqlog {

// A problem with what the user gave the host: a missing folder, a malformed line. It names the
// file and, when there is one, the line, so the user can find and mend it.
class InputError : public std::runtime_error {
public:
    InputError(std::string file, int line, const std::string& message)
        : std::runtime_error(Describe(file, line, message)), m_file(std::move(file)), m_line(line)
    {
    }

    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }

private:
    static std::string Describe(const std::string& file, int line, const std::string& message)
    {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }

    std::string m_file;
    int m_line;
};

}  // namespace orqlog
