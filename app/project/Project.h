#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "recordfile/ProjectLock.h"
#include "text/TextEncoding.h"

class CORQLogDataManager;
class CWellDataManager;

namespace orqlog {

// Whether opening a project reads its las/ folder. Reading every LAS file costs time and memory
// in proportion to the curves, so a command that neither shows nor computes curves skips them;
// its well database then has no logs at all.
enum class LogCurves { Read, Skip };

// What a command does with the project. Loading always holds the project lock, so that it never
// reads files another process is committing; a change keeps holding it until the command ends,
// so nobody saves between its load and its save.
enum class ProjectAccess { Read, Change };

// An open project: its folder loaded into a well database, attached to a root whose settings
// were loaded from the folder's Log/Sys. While it lives, the project path and both process-wide
// slots name it; destruction empties them again.
class Project {
public:
    // Refuses (throws Refusal) a missing folder, a bad table, or a lock another process keeps
    // longer than the lock's wait; then nothing stays registered or locked. A save that a killed
    // process left half done is completed or undone first. Files skipped on the way (unreadable
    // LAS files, when curves are read) are reported on `warnings`.
    Project(const std::filesystem::path& folder, TextEncoding encoding, LogCurves curves,
            ProjectAccess access, std::ostream& warnings);
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path SettingsFolder() const { return m_folder / "Log" / "Sys"; }
    CWellDataManager& Database() { return *m_database; }
    CORQLogDataManager& Root() { return *m_root; }
    bool IsOpenForChange() const { return m_access == ProjectAccess::Change; }

private:
    // The process-wide project path and name, set first so that the lock and the settings are
    // found and the root is made for a named project (the DQ9 sheet takes its oil field from the
    // name), and cleared however the opening ends.
    class Registration {
    public:
        explicit Registration(const std::filesystem::path& folder);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    };

    void Lock();

    std::filesystem::path m_folder;
    ProjectAccess m_access;
    Registration m_registration;
    ProjectLock m_lock;
    std::unique_ptr<CWellDataManager> m_database;
    std::unique_ptr<CORQLogDataManager> m_root;
};

}  // namespace orqlog
