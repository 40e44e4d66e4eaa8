#include "diagnostics/Diagnostic.h"

#include <utility>

#include "text/TextEncoding.h"

namespace orqlog {

Diagnostic Diagnostic::InFile(std::string file, int line, std::string message)
{
    return {Source::File, std::move(file), line, std::move(message), Next::Refused};
}

Diagnostic Diagnostic::InArgument(std::string argument, std::string message)
{
    return {Source::Argument, std::move(argument), 0, std::move(message), Next::Refused};
}

Diagnostic Diagnostic::Skipped() const
{
    Diagnostic skipped = *this;
    skipped.next = Next::Skipped;
    return skipped;
}

std::string Diagnostic::Describe() const
{
    std::string text = where + ":";
    if (line > 0) text += std::to_string(line) + ":";
    text += " " + message;
    if (next == Next::Skipped) text += " (file skipped)";
    return ValidUtf8(text);
}

void Tell(std::ostream& err, const Diagnostic& diagnostic)
{
    err << "orqlog: " << diagnostic.Describe() << "\n";
}

void Warn(std::ostream& err, const Diagnostic& diagnostic) { Tell(err, diagnostic.Skipped()); }

}  // namespace orqlog
