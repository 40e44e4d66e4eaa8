#include "recordfile/CommitTransaction.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>

#include "recordfile/CommitFailureInjection.h"
#include "recordfile/TemporaryFiles.h"

namespace {

thread_local CommitTransaction* t_current = nullptr;

CommitOutcome Failure(CommitOutcome::Result result, const std::string& file, const std::string& reason)
{
    CommitOutcome outcome;
    outcome.result = result;
    outcome.file = file;
    outcome.reason = reason;
    return outcome;
}

// "NAME.damaged-YYYYMMDD-HHMMSS", in local time, as a person looking at the folder reads it.
std::string DamagedCopyName(const std::string& target)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return target + ".damaged-" + stamp;
}

// The damaged file stays in its place until the rename replaces it, so it is kept beside it as a
// second name of the same bytes (a copy where the file system has no such names).
bool KeepBeside(const std::string& target)
{
    const std::string base = DamagedCopyName(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string copy = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (::link(target.c_str(), copy.c_str()) == 0) return true;
        if (errno == EEXIST) continue;
        std::error_code error;
        if (std::filesystem::copy_file(target, copy, error)) return true;
        if (error != std::errc::file_exists) return false;
    }
    return false;
}

}  // namespace

CommitTransaction::CommitTransaction(std::filesystem::path journal) : m_journal(std::move(journal)) {}

CommitTransaction::~CommitTransaction() { RemoveTemporaries(); }

CommitTransaction* CommitTransaction::Current() { return t_current; }

void CommitTransaction::SetCurrent(CommitTransaction* transaction) { t_current = transaction; }

void CommitTransaction::Stage(const std::string& requested, const std::string& target,
                              const std::string& temporary)
{
    const auto same = std::find_if(m_staged.begin(), m_staged.end(),
                                   [&](const StagedFile& staged) { return staged.target == target; });
    if (same != m_staged.end()) {
        ::unlink(same->temporary.c_str());
        *same = StagedFile{requested, target, temporary};
        return;
    }
    m_staged.push_back({requested, target, temporary});
}

void CommitTransaction::Fail(const std::string& file, const std::string& reason)
{
    if (!m_failure) m_failure = Failure(CommitOutcome::Result::Failed, file, reason);
}

void CommitTransaction::AddGuard(CommitGuard& guard)
{
    if (std::find(m_guards.begin(), m_guards.end(), &guard) == m_guards.end()) m_guards.push_back(&guard);
}

CommitOutcome CommitTransaction::Run()
{
    CommitOutcome outcome = Commit();
    RemoveTemporaries();
    for (CommitGuard* guard : m_guards) guard->Finished(outcome);
    return outcome;
}

CommitOutcome CommitTransaction::Commit()
{
    if (m_failure) return *m_failure;
    if (m_staged.empty()) return {};
    if (auto refusal = Check()) return *refusal;
    ReachCommitStep(CommitStep::AfterTemporaries);
    if (auto failure = KeepDamagedFiles()) return *failure;

    std::vector<commitjournal::Entry> entries;
    for (const StagedFile& staged : m_staged) entries.push_back({staged.temporary, staged.target});
    if (!commitjournal::Write(m_journal, entries)) {
        return Failure(CommitOutcome::Result::Failed, m_journal.string(),
                       "could not be written (commit journal)");
    }
    ReachCommitStep(CommitStep::AfterJournal);

    CommitOutcome outcome;
    outcome.result = CommitOutcome::Result::Committed;
    std::set<std::filesystem::path> folders;
    int renamed = 0;
    for (StagedFile& staged : m_staged) {
        if (std::rename(staged.temporary.c_str(), staged.target.c_str()) != 0) {
            // The journal and the remaining temporaries stay, so the next recovery puts the
            // rest in place: half a commit must not stand.
            for (StagedFile& left : m_staged) left.temporary.clear();
            return Failure(CommitOutcome::Result::Failed, staged.requested,
                           std::string("could not be put in place (") + std::strerror(errno) +
                               "); the next load finishes the save");
        }
        staged.temporary.clear();
        folders.insert(std::filesystem::path(staged.target).parent_path());
        outcome.replaced.push_back(staged.requested);
        ReachCommitStep(CommitStep::AfterRename, ++renamed);
    }
    for (const auto& folder : folders) temporaryfiles::SyncFolderOf(folder / ".");
    ReachCommitStep(CommitStep::BeforeJournalRemoval);
    ::unlink(m_journal.c_str());
    temporaryfiles::SyncFolderOf(m_journal);
    for (const StagedFile& staged : m_staged) temporaryfiles::RemoveAbandoned(staged.target);
    return outcome;
}

std::optional<CommitOutcome> CommitTransaction::Check()
{
    for (StagedFile& staged : m_staged) {
        for (CommitGuard* guard : m_guards) {
            const CommitGuard::Verdict verdict = guard->Check(staged.requested, m_replaceDamaged);
            if (verdict.kind == CommitGuard::Verdict::Kind::Refuse) {
                return Failure(CommitOutcome::Result::Refused, staged.requested, verdict.reason);
            }
            if (verdict.kind == CommitGuard::Verdict::Kind::KeepDamagedThenReplace) staged.keepOld = true;
        }
    }
    return std::nullopt;
}

std::optional<CommitOutcome> CommitTransaction::KeepDamagedFiles()
{
    for (const StagedFile& staged : m_staged) {
        struct stat info {};
        if (!staged.keepOld || ::lstat(staged.target.c_str(), &info) != 0) continue;
        if (!KeepBeside(staged.target)) {
            return Failure(CommitOutcome::Result::Failed, staged.requested,
                           "is damaged and could not be kept aside before replacing it");
        }
    }
    return std::nullopt;
}

void CommitTransaction::RemoveTemporaries()
{
    for (StagedFile& staged : m_staged) {
        if (!staged.temporary.empty()) ::unlink(staged.temporary.c_str());
        staged.temporary.clear();
    }
}
