#pragma once

#include <filesystem>

// What RecoverCommit found and did.
enum class CommitRecovery {
    NothingToRecover,  // no journal: the last commit ended, or never reached its journal
    RolledForward,     // a complete journal: its renames were finished
    RolledBack,        // a journal cut off while written: its temporaries were removed
};

// Run before loading anything a commit with this journal writes. Finishes or undoes the commit
// the journal tells of, removes the journal, and clears away temporaries in the journal's folder
// whose writers have ended. Entries that do not name one of our temporaries beside its target
// are left alone, so a damaged journal cannot make it rename or remove other files.
CommitRecovery RecoverCommit(const std::filesystem::path& journal);
