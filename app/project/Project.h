#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "text/TextEncoding.h"

class CORQLogDataManager;
class CWellDataManager;

namespace orqlog {

// Whether opening a project reads its las/ folder. Reading every LAS file costs time and memory
// in proportion to the curves, so a command that neither shows nor computes curves skips them;
// its well database then has no logs at all.
enum class LogCurves { Read, Skip };

// An open project: its folder loaded into a well database, attached to a root whose settings
// were loaded from the folder's Log/Sys. While it lives, the project path and both process-wide
// slots name it; destruction empties them again.
class Project {
public:
    // Refuses (throws Refusal) a missing folder or a bad table; then nothing stays registered.
    // Files skipped on the way (unreadable LAS files, when curves are read) are reported on
    // `warnings`.
    Project(const std::filesystem::path& folder, TextEncoding encoding, LogCurves curves,
            std::ostream& warnings);
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path SettingsFolder() const { return m_folder / "Log" / "Sys"; }
    CWellDataManager& Database() { return *m_database; }
    CORQLogDataManager& Root() { return *m_root; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<CWellDataManager> m_database;
    std::unique_ptr<CORQLogDataManager> m_root;
};

}  // namespace orqlog
