#include "core/SettingsFileLedger.h"

#include <algorithm>

#include "core/SettingsFileCatalogue.h"
#include "recordfile/CKVMFile.h"

namespace {

std::filesystem::path Normal(const std::filesystem::path& file) { return file.lexically_normal(); }

// The bytes there now, read the way a load reads them.
std::optional<ContentFingerprint> FingerprintOnDisk(const std::filesystem::path& file)
{
    CKVMFile reader;
    reader.Open(file.c_str(), CKVMFile::modeRead);
    return reader.GetFingerprint();
}

}  // namespace

void SettingsFileLedger::Record(const std::filesystem::path& file, RecordFileState state,
                                const std::optional<ContentFingerprint>& fingerprint)
{
    Entry* entry = FindPath(file);
    if (!entry) {
        const std::string fileName = file.filename().string();
        m_entries.push_back({Normal(file), fileName, settings::DescribeFile(fileName), state, fingerprint});
        entry = &m_entries.back();
    }
    entry->state = state;
    entry->fingerprint = fingerprint;
}

void SettingsFileLedger::Clear() { m_entries.clear(); }

const SettingsFileLedger::Entry* SettingsFileLedger::Find(const std::string& fileName) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.fileName == fileName; });
    return found != m_entries.end() ? &*found : nullptr;
}

bool SettingsFileLedger::HasDamage() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& entry) { return IsDamaged(entry.state); });
}

SettingsFileLedger::Entry* SettingsFileLedger::FindPath(const std::filesystem::path& file)
{
    const std::filesystem::path wanted = Normal(file);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.path == wanted; });
    return found != m_entries.end() ? &*found : nullptr;
}

CommitGuard::Verdict SettingsFileLedger::Check(const std::string& target, bool replaceDamaged)
{
    const Entry* entry = FindPath(target);
    // A file never loaded has nothing of its own to lose.
    if (!entry) return {};
    const bool damaged = IsDamaged(entry->state);
    if (damaged && !replaceDamaged && !m_replaceDamaged) {
        return {Verdict::Kind::Refuse, std::string(DescribeState(entry->state)) +
                                           " (as loaded), and replacing damaged files was not allowed"};
    }
    if (FingerprintOnDisk(target) != entry->fingerprint) {
        return {Verdict::Kind::Refuse, "was changed on disk after it was loaded, by another save"};
    }
    return {damaged ? Verdict::Kind::KeepDamagedThenReplace : Verdict::Kind::Replace, {}};
}

void SettingsFileLedger::Finished(const CommitOutcome& outcome)
{
    m_lastSave = outcome;
    // What was saved is what the next save must find there.
    for (const std::string& target : outcome.replaced) {
        if (Entry* entry = FindPath(target)) {
            entry->state = RecordFileState::Whole;
            entry->fingerprint = FingerprintOnDisk(target);
        }
    }
}
