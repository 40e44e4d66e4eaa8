#pragma once

#include <filesystem>
#include <string>

// How temporary files of a save are named, and the clearing away of those whose writer died.
// A temporary is named after its target and its writing process: "<target>.<pid>-<n>-<k>.tmp".
namespace temporaryfiles {

// A fresh name for this process; attempt makes names differ when one is taken.
std::string NameFor(const std::string& target, unsigned attempt);

// Whether temporary is a name NameFor could have given for target (same folder, its form).
bool BelongsTo(const std::filesystem::path& temporary, const std::filesystem::path& target);

// Removes the temporaries of target whose processes have ended.
void RemoveAbandoned(const std::filesystem::path& target);
// Removes every temporary in folder whose process has ended, whatever its target.
void RemoveAbandonedIn(const std::filesystem::path& folder);

// Makes the folder's entry list durable: a rename lives there, not in the file.
void SyncFolderOf(const std::filesystem::path& file);

}  // namespace temporaryfiles
