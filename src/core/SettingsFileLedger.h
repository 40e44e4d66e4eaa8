#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "recordfile/CommitGuard.h"
#include "recordfile/CommitOutcome.h"
#include "recordfile/RecordFileState.h"

// What the settings files of a project held when they were loaded, and what the last save made
// of them. The settings helpers record every file they read into the ledger bound to the reading
// (SettingsLedgerBinding); the root owns one and binds it around its loads.
//
// As the guard of a save it refuses to replace a file that was damaged when loaded, unless
// damaged files may be replaced (then the damaged one is kept beside it), and a file whose bytes
// on disk are no longer those loaded: someone else saved it since, and their change would be
// lost without a word.
class SettingsFileLedger : public CommitGuard {
public:
    struct Entry {
        std::filesystem::path path;
        std::string fileName;     // "GradeManager.cfg"
        const char* description;  // "grade levels"
        RecordFileState state = RecordFileState::Absent;
        // Of the bytes as loaded; nothing when there were none to read.
        std::optional<ContentFingerprint> fingerprint;
    };

    // A second reading of a file replaces what the first recorded.
    void Record(const std::filesystem::path& file, RecordFileState state,
                const std::optional<ContentFingerprint>& fingerprint);
    void Clear();

    // In the order first read.
    const std::vector<Entry>& Entries() const { return m_entries; }
    const Entry* Find(const std::string& fileName) const;
    bool HasDamage() const;

    // A per-owner permission, added to what a save's scope allows.
    void SetReplaceDamaged(bool allow) { m_replaceDamaged = allow; }
    bool GetReplaceDamaged() const { return m_replaceDamaged; }

    // The outcome of the last save this ledger guarded.
    const CommitOutcome& LastSave() const { return m_lastSave; }

    Verdict Check(const std::string& target, bool replaceDamaged) override;
    void Finished(const CommitOutcome& outcome) override;

private:
    Entry* FindPath(const std::filesystem::path& file);

    std::vector<Entry> m_entries;
    bool m_replaceDamaged = false;
    CommitOutcome m_lastSave;
};
