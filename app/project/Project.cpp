/*
 * Opens a project for the process. It reads the folder's tables, and its LAS curves when asked,
 * into a new well database, puts the path, name and both data managers in the process-wide slots,
 * and builds the root over that database; the destructor empties the slots again.
 */
#include "project/Project.h"

#include "core/CORQLogDataManager.h"
#include "framework/GbkText.h"
#include "project/ProjectLoader.h"
#include "utility/ProjectPath.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

Project::Project(const std::filesystem::path& folder, TextEncoding encoding, LogCurves curves,
                 std::ostream& warnings)
    : m_folder(folder), m_database(std::make_unique<CWellDataManager>())
{
    LoadProjectTables(folder, encoding, *m_database);
    if (curves == LogCurves::Read) LoadProjectCurves(folder, encoding, *m_database, warnings);
    AfxSetProjectPath(m_folder.string().c_str());
    AfxSetProjectName(gbk::FromUtf8(m_folder.filename().string()).c_str());
    // The root is made once the project is named: the DQ9 sheet takes its oil field from it.
    m_root = std::make_unique<CORQLogDataManager>();
    AfxSetWellDataManager(m_database.get());
    AfxSetORQLogDataManager(m_root.get());
    m_root->SetWellDataMan(m_database.get());
    m_root->CalculateGradeMax();
    m_root->CalculateGradeMaxLayer();
    m_root->LoadDataFromFile();
}

Project::~Project()
{
    // The slots are cleared before the members' own destructors destroy the managers the slots
    // point to.
    AfxSetORQLogDataManager(nullptr);
    AfxSetWellDataManager(nullptr);
    AfxSetProjectPath("");
    AfxSetProjectName("");
}

}  // namespace orqlog
