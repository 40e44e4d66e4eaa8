#pragma once

#include <initializer_list>

#include "core/CORQLogDataManager.h"
#include "support/ScratchProject.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

// A scratch project whose root is attached to a database of the given wells and registered in
// both process-wide slots, as a host sets them up; the slots are emptied afterwards. Header
// only: the test programs of strat/ and display/ share it.
class ProjectWithWells {
public:
    explicit ProjectWithWells(std::initializer_list<const char*> wellNames)
    {
        CWellFieldBuilder builder(m_database);
        double x = 0.0;
        for (const char* wellName : wellNames) builder.Well(wellName, x += 100.0, 0.0);
        m_root.SetWellDataMan(&m_database);
        AfxSetORQLogDataManager(&m_root);
        AfxSetWellDataManager(&m_database);
    }
    ~ProjectWithWells()
    {
        AfxSetORQLogDataManager(nullptr);
        AfxSetWellDataManager(nullptr);
    }
    ProjectWithWells(const ProjectWithWells&) = delete;
    ProjectWithWells& operator=(const ProjectWithWells&) = delete;

    const ScratchProject& Project() const { return m_project; }
    CWellDataManager& Database() { return m_database; }
    CORQLogDataManager& Root() { return m_root; }

private:
    ScratchProject m_project;
    CWellDataManager m_database;
    CORQLogDataManager m_root;
};
