#include "recordfile/CommitRecovery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "recordfile/CommitJournal.h"
#include "recordfile/TemporaryFiles.h"

CommitRecovery RecoverCommit(const std::filesystem::path& journal)
{
    struct stat info {};
    if (::lstat(journal.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        temporaryfiles::RemoveAbandonedIn(journal.parent_path());
        return CommitRecovery::NothingToRecover;
    }
    const commitjournal::Contents contents = commitjournal::Read(journal);
    std::set<std::filesystem::path> folders;
    for (const commitjournal::Entry& entry : contents.entries) {
        const std::filesystem::path temporary(entry.temporary);
        const std::filesystem::path target(entry.target);
        if (!temporaryfiles::BelongsTo(temporary, target)) continue;
        // A temporary already renamed is gone; a rename that fails now leaves the target old.
        if (contents.complete && std::rename(temporary.c_str(), target.c_str()) == 0) {
            folders.insert(target.parent_path());
            continue;
        }
        ::unlink(temporary.c_str());
    }
    for (const auto& folder : folders) temporaryfiles::SyncFolderOf(folder / ".");
    ::unlink(journal.c_str());
    temporaryfiles::SyncFolderOf(journal);
    temporaryfiles::RemoveAbandonedIn(journal.parent_path());
    return contents.complete ? CommitRecovery::RolledForward : CommitRecovery::RolledBack;
}
