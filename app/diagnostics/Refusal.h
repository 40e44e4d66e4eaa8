#pragma once

#include <stdexcept>

#include "diagnostics/Diagnostic.h"

namespace orqlog {

// The one way to fail a command: thrown with what went wrong, caught once where the command
// line is run, printed there and turned into the exit status.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Diagnostic diagnostic)
        : std::runtime_error(diagnostic.Describe()), m_diagnostic(std::move(diagnostic))
    {
    }

    const Diagnostic& What() const { return m_diagnostic; }

private:
    Diagnostic m_diagnostic;
};

// Shorthands for the two places a fault can lie.
[[noreturn]] inline void RefuseFile(std::string file, int line, std::string message)
{
    throw Refusal(Diagnostic::InFile(std::move(file), line, std::move(message)));
}
[[noreturn]] inline void RefuseArgument(std::string argument, std::string message)
{
    throw Refusal(Diagnostic::InArgument(std::move(argument), std::move(message)));
}

}  // namespace orqlog
