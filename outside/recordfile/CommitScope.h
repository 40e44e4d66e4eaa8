#pragma once

#include <filesystem>
#include <memory>

#include "recordfile/CommitGuard.h"
#include "recordfile/CommitOutcome.h"

class CommitTransaction;

// Makes the saves of several files one: while a scope is open, every ReplacingFile (and so every
// CKVMFile) written in this thread keeps its finished temporary instead of renaming it, and the
// outermost scope's Finish puts them all in place together, or none of them.
//
// Finish checks every target with the installed guards, writes the commit journal (the list of
// renames, with its checksum and end mark) and syncs it, renames, syncs the folders and removes
// the journal. A crash anywhere leaves either the old files with stray temporaries, or a journal
// that RecoverCommit completes. A scope opened inside another joins it: its Finish only says so,
// and its files wait for the outermost one. A scope ended without Finish (an early return, an
// exception) throws away every file written in the outermost scope.
class CommitScope {
public:
    // journal is where the outermost scope keeps its commit journal; an inner scope ignores it.
    explicit CommitScope(const std::filesystem::path& journal);
    ~CommitScope();
    CommitScope(const CommitScope&) = delete;
    CommitScope& operator=(const CommitScope&) = delete;

    bool IsOutermost() const { return m_transaction != nullptr; }

    // The guard must live until the outermost scope is finished.
    void AddGuard(CommitGuard& guard);
    // Lets guards replace damaged files (keeping the old one beside it) in this commit.
    void AllowReplacingDamaged();

    // Outermost: commits and says how it went. Inner: Joined; the outermost scope's outcome
    // reaches the guards. A second call does nothing and says NothingToDo.
    CommitOutcome Finish();

private:
    std::unique_ptr<CommitTransaction> m_transaction;
    bool m_finished = false;
};
