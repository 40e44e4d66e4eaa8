#pragma once

#include <string>
#include <vector>

// What a commit did: every file it replaced, or the one file that stopped it and why. A refused
// or failed commit changed nothing on disk.
struct CommitOutcome {
    enum class Result {
        NothingToDo,  // no file was written in the scope
        Committed,    // every file written in the scope took its target's place
        Joined,       // an inner scope: its files wait for the outermost scope
        Refused,      // a check vetoed replacing `file`
        Failed,       // `file` could not be written or put in place
    };

    Result result = Result::NothingToDo;
    std::string file;
    std::string reason;
    std::vector<std::string> replaced;

    bool Succeeded() const { return result != Result::Refused && result != Result::Failed; }
    // One sentence for a person, naming the file and the reason.
    std::string Message() const;
};
