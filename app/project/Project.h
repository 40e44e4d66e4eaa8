#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "text/TextEncoding.h"

class CORQLogDataManager;
class CWellDataManager;

namespace orqlog {

// An open project: its folder loaded into a well database, attached to a root whose settings
// were loaded from the folder's Log/Sys. While it lives, the project path and both process-wide
// slots name it; destruction empties them again.
class Project {
public:
    // Refuses (throws Refusal) a missing folder or a bad table; then nothing stays registered.
    // Files skipped on the way (unreadable LAS files) are reported on `warnings`.
    Project(const std::filesystem::path& folder, TextEncoding encoding, std::ostream& warnings);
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
