#pragma once

#include <ostream>
#include <string>

namespace orqlog {

// What the host tells a person about a problem: where it lies, what it is and what happens next.
// Every reader and command reports through this one shape, so every message reads alike:
//   orqlog: wells.csv:4: the well name is empty
//   orqlog: las/W7.las:12: 'abc' is not a number (file skipped)
//   orqlog: --encoding: unknown encoding "latin-1"
struct Diagnostic {
    // A fault in an argument is the person's use of the command (exit status 2); a fault in a
    // file or folder is the data's (exit status 1).
    enum class Source { File, Argument };
    // A refused problem ends the command; a skipped one costs only the file it lies in.
    enum class Next { Refused, Skipped };

    Source source = Source::File;
    std::string where;  // the file or folder as given, or the argument's name ("--encoding", "WELL")
    int line = 0;       // 1-based within the file; 0 for the file as a whole and for arguments
    std::string message;
    Next next = Next::Refused;

    static Diagnostic InFile(std::string file, int line, std::string message);
    static Diagnostic InArgument(std::string argument, std::string message);

    // The same problem, costing only its file.
    Diagnostic Skipped() const;

    bool IsUsageError() const { return source == Source::Argument; }

    // "where:line: message", with " (file skipped)" for a skipped file, as compilers report
    // faults; valid UTF-8 whatever bytes the file name or a quoted piece of a file held.
    std::string Describe() const;
};

// A diagnostic on the error stream, under the host's name: the one way anything is told.
void Tell(std::ostream& err, const Diagnostic& diagnostic);

// The one way to warn: the problem told as skipped, and the work goes on.
void Warn(std::ostream& err, const Diagnostic& diagnostic);

}  // namespace orqlog
