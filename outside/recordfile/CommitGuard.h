#pragma once

#include <string>

#include "recordfile/CommitOutcome.h"

// Decides, before a commit renames anything, whether a target may be replaced, and hears how the
// commit ended. An owner that knows what its files held when it loaded them (the root's ledger
// of settings files) installs one on its save's scope.
class CommitGuard {
public:
    struct Verdict {
        enum class Kind {
            Replace,
            KeepDamagedThenReplace,  // the old file is kept beside the target first
            Refuse,
        };
        Kind kind = Kind::Replace;
        std::string reason;  // for Refuse: completes "it ...", e.g. "failed its checksum"
    };

    virtual ~CommitGuard() = default;
    // target is the path the file was written under. replaceDamaged tells whether the scope
    // allows a damaged file to be replaced.
    virtual Verdict Check(const std::string& target, bool replaceDamaged) = 0;
    // Once the outermost scope is finished; outcome.replaced lists the targets (as written under)
    // that now hold the new content.
    virtual void Finished(const CommitOutcome& outcome) = 0;
};
