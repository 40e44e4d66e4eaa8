// Arbitrary bytes as the root's settings files: the same input stands as every settings file the
// root loads (ORQLogData.cfg, GradeManager.cfg, SandGroup.cfg, StandardStratum.cfg,
// CompareWellData.cfg, GroupData.cfg, AutoManager.cfg, ShootParDQ9.cfg, ShootParDQTT.cfg and
// FractureParam.cfg) of a scratch project, and the root's load runs on a
// fresh root twice: without a well database and with one that knows a few wells, so both
// rules for stored well names run. Whatever the bytes, reading must end cleanly, without
// reading outside the file or allocating for counts the file does not hold.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzScratchFolder.h"
#include "core/CORQLogDataManager.h"
#include "utility/ProjectPath.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

constexpr const char* kSettingsFiles[] = {
    "ORQLogData.cfg", "GradeManager.cfg", "SandGroup.cfg",   "StandardStratum.cfg", "CompareWellData.cfg",
    "GroupData.cfg",  "AutoManager.cfg",  "ShootParDQ9.cfg", "ShootParDQTT.cfg",    "FractureParam.cfg"};

CWellDataManager& KnownWellsDatabase()
{
    static CWellDataManager database;
    if (database.GetWellPosition()->GetDataCount() == 0) {
        CWellFieldBuilder(database).Well("A", 0.0, 0.0).Well("B", 1.0, 0.0).Well("W1", 2.0, 0.0);
    }
    return database;
}

// One scratch project for the whole run, removed when the fuzzer exits.
const std::filesystem::path& SettingsFolder()
{
    static const FuzzScratchFolder project("fuzz_settings");
    static const std::filesystem::path folder = [] {
        std::filesystem::path settings = project.Root() / "Log" / "Sys";
        std::filesystem::create_directories(settings);
        AfxSetProjectPath(project.Root().c_str());
        return settings;
    }();
    return folder;
}

bool WriteInput(const std::uint8_t* data, std::size_t size)
{
    for (const char* name : kSettingsFiles) {
        std::ofstream file(SettingsFolder() / name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) return false;
    }
    return true;
}

std::size_t TouchPerforation(CORQLogDataManager& root)
{
    std::size_t sink = 0;
    CShootParDQ9Manager& dq9 = *root.GetShootParDQ9Manager();
    sink += dq9.m_strDrawPerson.str().size() + dq9.m_strOilField.str().size() +
            static_cast<std::size_t>(dq9.m_bShoot);
    const SHOOTPAR_DQ9* entries = dq9.GetDataBuf();
    for (int i = 0; i < dq9.GetDataCount(); ++i) {
        sink += entries[i].strWellName.str().size() + entries[i].strRequest.str().size() +
                static_cast<std::size_t>(entries[i].bInspect);
    }
    const CShootParDQTTManager& dqtt = *root.GetShootParDQTTManager();
    sink += dqtt.m_strDesigner.str().size() + static_cast<std::size_t>(dqtt.m_bDate);
    for (int i = 0; i < dqtt.GetDataCount(); ++i) {
        sink += dqtt.GetData(i)->m_strWellName.str().size() + dqtt.GetData(i)->m_strOilGas.str().size();
    }
    const CFractureParamManager& fracture = *root.GetFractureParamManager();
    for (int i = 0; i < fracture.GetDataCount(); ++i) {
        const CFractureParam& well = *fracture.GetData(i);
        sink += well.GetWellName().str().size();
        for (int j = 0; j < well.GetDataCount(); ++j) {
            sink += well.GetData(j)->GetLayerName().str().size() +
                    static_cast<std::size_t>(well.GetData(j)->m_fSand > 0.0F);
        }
    }
    return sink;
}

// Touches what was read, so the sanitizers see every byte of it.
std::size_t TouchAll(CORQLogDataManager& root)
{
    std::size_t sink = 0;
    for (int i = 0; i < root.GetSandGroupCount(); ++i) sink += root.GetSandGroup(i).str().size();
    for (const auto& [key, entry] : root.GetGradeManager()->GetGradeMap()) {
        sink += static_cast<std::size_t>(key) + entry.first.str().size() + entry.second.str().size();
    }
    sink += root.GetFinishSchemeManager()->m_strBoss.str().size();
    for (const CWellStandardStratum& well : root.GetStandardStratumManager()->GetWellStandardStrata()) {
        sink += well.GetWellName().str().size();
        for (int i = 0; i < well.GetWellStratumCount(); ++i) {
            sink += well.GetWellStratum(i)->m_strStratumName.str().size() + well.GetWellStratum(i)->m_Color;
        }
    }
    const CCompareWellManager& compare = *root.GetCompareWellManager();
    for (int i = 0; i < compare.GetDataCount(); ++i) {
        const CString mainWell = compare.GetMainWellName(i);
        for (int j = 0; j < compare.GetCompareWellCount(mainWell); ++j) {
            sink += compare.GetCompareWellName(mainWell, j).str().size();
        }
        sink += compare.GetCompareWellColor(mainWell);
    }
    for (const CString& name : root.GetAutoStratumManager()->GetStandardArray()) sink += name.str().size();
    for (const CString& name : root.GetAutoStratumManager()->GetCompareArray()) sink += name.str().size();
    const CGroupData& groups = *root.GetGroupDataManager();
    for (auto group = groups.GetBeginItr(); group != groups.GetEndItr(); ++group) {
        sink += group->m_strGroupName.str().size() + group->m_vectorOneGroup.size() +
                group->m_vectorOneGroupSel.size();
    }
    return sink + TouchPerforation(root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteInput(data, size)) return 0;
    for (CWellDataManager* database : {static_cast<CWellDataManager*>(nullptr), &KnownWellsDatabase()}) {
        CORQLogDataManager root;
        root.SetWellDataMan(database);
        AfxSetORQLogDataManager(&root);
        root.LoadDataFromFile();
        AfxSetORQLogDataManager(nullptr);
        volatile std::size_t sink = TouchAll(root);
        (void)sink;
    }
    return 0;
}
