// Writes the example project's settings files through the library, so that the bundled project
// shows what a geologist's settings look like:
//   build/examples/make_example_settings examples/north-field
// The output is the same on every run: the compare wells' random line colours come from a
// fixed seed, and nothing else is left to chance.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "ExamplePerforationSettings.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"
#include "welldb/CWellDataManager.h"

namespace {

constexpr unsigned kSeed = 20261212;

// The sub-layers (grade 1) of a few wells around the crest, as their standard strata, each
// with the curve it is picked on and a colour of its own.
void WriteStandardStrata(CORQLogDataManager& root, CWellDataManager& database)
{
    constexpr int kSubLayerGrade = 1;
    constexpr COLORREF kColours[] = {RGB(230, 80, 60),  RGB(240, 170, 40), RGB(90, 170, 80),
                                     RGB(60, 140, 200), RGB(140, 90, 190), RGB(120, 120, 120)};
    CStandardStratumManager& manager = *root.GetStandardStratumManager();
    manager.Clear();
    for (const char* wellName : {"北3-3", "北3-4", "北4-3"}) {
        const CWellStratum* strata = database.GetWellStratum(kSubLayerGrade, wellName);
        if (strata == nullptr) throw std::runtime_error("the example's crest wells have no sub-layers");
        CWellStandardStratum& well = *manager.GetWellStandardStratum(wellName);
        for (int i = 0; i < strata->GetDataCount(); ++i) {
            const WELLSTRATUM& record = *strata->GetData(i);
            STDSTRATUM stratum;
            stratum.m_strStratumName = record.GetName();
            stratum.m_strCurveType = i % 2 == 0 ? "GR" : "RT";
            stratum.m_Color = kColours[static_cast<std::size_t>(i) % std::size(kColours)];
            stratum.m_dTopDepth = record.GetTopDepth();
            stratum.m_dThick = record.GetThick();
            stratum.m_iStratumID = i + 1;
            well.AddWellStratum(stratum);
        }
    }
    // A well whose standard division was begun and never filled in.
    manager.GetWellStandardStratum("北5-5");
    manager.SaveConFile();
}

void WriteCompareWells(CORQLogDataManager& root)
{
    CCompareWellManager& manager = *root.GetCompareWellManager();
    manager.Clear();
    for (const char* well : {"北2-3", "北4-3", "北3-2", "北3-4"}) manager.AddCompareData("北3-3", well);
    manager.RemoveCompareData("北3-3", "北3-2");
    for (const char* well : {"北5-4", "北4-5"}) manager.AddCompareData("北4-4", well);
    manager.SaveConFile();
}

// Moves the wells from the group's list of wells not picked to its picks, in the order given.
void Pick(GROUPDATA& group, const std::vector<CString>& wells)
{
    for (const CString& well : wells) {
        std::erase(group.m_vectorOneGroup, well);
        group.m_vectorOneGroupSel.push_back(well);
    }
}

// Picks in the first two groups of groups.csv. The crest group is left out, as if it had been
// added to groups.csv after the picks were saved: `orqlog groups --check` then brings it in.
void WriteGroupPicks(CORQLogDataManager& root)
{
    CGroupData& groups = *root.GetGroupDataManager();
    groups.Clear();
    groups.CheckData();
    groups.DeleteWellGroup("构造高点井组");
    GROUPDATA& section = *groups.GetData("北2东西剖面");
    Pick(section, {"北2-2", "北2-5"});
    section.m_strFirstName = "北2-2";
    section.m_fAngle = 135.0F;
    GROUPDATA& column = *groups.GetData("3列南北剖面");
    Pick(column, {"北1-3", "北6-3"});
    column.m_fWellDistance = 250.0F;
    groups.SetUsedAllWell(1);
    groups.SetDefaultSelWells({"北1-1", "北6-6"});
    groups.SetDefaultFirstName("北1-1");
    groups.SaveConFile();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_example_settings PROJECT\n";
        return 2;
    }
    try {
        std::srand(kSeed);
        orqlog::Project project(argv[1], orqlog::TextEncoding::Utf8, orqlog::LogCurves::Skip,
                                orqlog::ProjectAccess::Change, std::cerr);
        WriteStandardStrata(project.Root(), project.Database());
        WriteCompareWells(project.Root());
        WriteGroupPicks(project.Root());
        WriteExamplePerforationSettings(project.Root());
    } catch (const orqlog::Refusal& refusal) {
        std::cerr << refusal.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "make_example_settings: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
