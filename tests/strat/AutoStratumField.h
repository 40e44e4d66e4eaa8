#pragma once

#include <initializer_list>
#include <vector>

#include "core/CORQLogDataManager.h"
#include "support/ScratchProject.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

// A field for automatic stratification: one oil group "G" (grade 0) over three units "U1" to
// "U3" (grade 1), the finest grade in use, with the root attached and registered as a host sets
// it up. Header only, shared by the tests of the calculation and of its dialog.
class AutoStratumField {
public:
    static constexpr int kUnitGrade = 1;

    AutoStratumField()
    {
        m_builder.Catalogue(0, "G").Catalogue(1, "U1", "G").Catalogue(1, "U2", "G").Catalogue(1, "U3", "G");
        m_root.SetWellDataMan(&m_database);
        m_root.SetGradeMax(kUnitGrade);
        AfxSetORQLogDataManager(&m_root);
        AfxSetWellDataManager(&m_database);
    }
    ~AutoStratumField()
    {
        AfxSetORQLogDataManager(nullptr);
        AfxSetWellDataManager(nullptr);
    }
    AutoStratumField(const AutoStratumField&) = delete;
    AutoStratumField& operator=(const AutoStratumField&) = delete;

    // A well with stratum tables at both grades: the unit tops given (as many as given, each 5 m
    // thick) and the oil group built from them.
    AutoStratumField& Well(const char* name, double x, double y, std::initializer_list<double> unitTops = {})
    {
        m_builder.Well(name, x, y);
        const char* units[] = {"U1", "U2", "U3"};
        int unit = 0;
        for (const double top : unitTops) m_builder.Stratum(kUnitGrade, units[unit++], top, 5.0);
        m_database.GetWellData(name)->CreateWellStratum(kUnitGrade);
        m_database.GetWellData(name)->CreateWellStratum(0);
        m_database.GetWellStratum(0, name)->BuildFromChildStratum();
        return *this;
    }

    std::vector<double> Tops(const char* wellName, int grade = kUnitGrade)
    {
        std::vector<double> tops;
        const CWellStratum* strata = m_database.GetWellStratum(grade, wellName);
        for (int i = 0; strata != nullptr && i < strata->GetStratumCount(); ++i)
            tops.push_back(strata->GetData(i)->GetTopDepth());
        return tops;
    }

    CWellFieldBuilder& Builder() { return m_builder; }
    CWellDataManager& Database() { return m_database; }
    CORQLogDataManager& Root() { return m_root; }
    CAutoStratumManager& Manager() { return *m_root.GetAutoStratumManager(); }

private:
    ScratchProject m_project;
    CWellDataManager m_database;
    CORQLogDataManager m_root;
    CWellFieldBuilder m_builder{m_database};
};
