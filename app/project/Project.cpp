#include "project/Project.h"

#include <system_error>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "diagnostics/Refusal.h"
#include "framework/GbkText.h"
#include "project/ProjectLoader.h"
#include "utility/ProjectPath.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

Project::Registration::Registration(const std::filesystem::path& folder)
{
    AfxSetProjectPath(folder.string().c_str());
    AfxSetProjectName(gbk::FromUtf8(folder.filename().string()).c_str());
}

Project::Registration::~Registration()
{
    AfxSetORQLogDataManager(nullptr);
    AfxSetWellDataManager(nullptr);
    AfxSetProjectPath("");
    AfxSetProjectName("");
}

Project::Project(const std::filesystem::path& folder, TextEncoding encoding, LogCurves curves,
                 ProjectAccess access, std::ostream& warnings)
    : m_folder(folder),
      m_access(access),
      m_registration(folder),
      m_database(std::make_unique<CWellDataManager>()),
      m_root(std::make_unique<CORQLogDataManager>())
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        RefuseFile(folder.string(), 0, "no such project folder");
    Lock();
    settings::RecoverInterruptedSave();
    LoadProjectTables(folder, encoding, *m_database);
    if (curves == LogCurves::Read) LoadProjectCurves(folder, encoding, *m_database, warnings);
    AfxSetWellDataManager(m_database.get());
    AfxSetORQLogDataManager(m_root.get());
    m_root->SetWellDataMan(m_database.get());
    m_root->CalculateGradeMax();
    m_root->CalculateGradeMaxLayer();
    m_root->LoadDataFromFile();
    if (access == ProjectAccess::Read) m_lock.Release();
}

Project::~Project() = default;

void Project::Lock()
{
    const std::filesystem::path lockFile = settings::ProjectLockPath();
    std::error_code error;
    if (m_access == ProjectAccess::Change) {
        // The library writes settings only into an existing folder, and the lock lives there.
        std::filesystem::create_directories(lockFile.parent_path(), error);
        if (error)
            RefuseFile(lockFile.parent_path().string(), 0,
                       "cannot create the settings folder: " + error.message());
    } else if (!std::filesystem::is_directory(lockFile.parent_path(), error)) {
        return;  // no settings yet, and nobody can be committing any
    }
    if (m_lock.Acquire(lockFile)) return;
    // A reader of a project it may not write (a read-only share) reads it as it is.
    if (m_access == ProjectAccess::Read && !m_lock.WasBusy()) return;
    RefuseFile(lockFile.string(), 0, m_lock.Error());
}

}  // namespace orqlog
