#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "recordfile/CommitGuard.h"
#include "recordfile/CommitJournal.h"
#include "recordfile/CommitOutcome.h"

// The files written under one outermost CommitScope, waiting to take their targets' places
// together. Only CommitScope creates one and ReplacingFile hands files to it; it is not meant
// for anyone else.
class CommitTransaction {
public:
    explicit CommitTransaction(std::filesystem::path journal);
    // Whatever was staged and not put in place is removed; no target changes.
    ~CommitTransaction();
    CommitTransaction(const CommitTransaction&) = delete;
    CommitTransaction& operator=(const CommitTransaction&) = delete;

    // The transaction files are handed to in this thread, if any.
    static CommitTransaction* Current();
    static void SetCurrent(CommitTransaction* transaction);

    // A fully written and synced temporary for target; requested is the path the writer was
    // given (a link's own path, where target is where it points). A second file for the same
    // target replaces the first.
    void Stage(const std::string& requested, const std::string& target, const std::string& temporary);
    // Makes the commit fail: file could not be written, for reason.
    void Fail(const std::string& file, const std::string& reason);
    void AddGuard(CommitGuard& guard);
    void AllowReplacingDamaged() { m_replaceDamaged = true; }

    // Checks, journals and renames; then tells the guards.
    CommitOutcome Run();

private:
    struct StagedFile {
        std::string requested;
        std::string target;
        std::string temporary;
        bool keepOld = false;
    };

    CommitOutcome Commit();
    std::optional<CommitOutcome> Check();
    std::optional<CommitOutcome> KeepDamagedFiles();
    void RemoveTemporaries();

    std::filesystem::path m_journal;
    std::vector<StagedFile> m_staged;
    std::vector<CommitGuard*> m_guards;
    std::optional<CommitOutcome> m_failure;
    bool m_replaceDamaged = false;
};
