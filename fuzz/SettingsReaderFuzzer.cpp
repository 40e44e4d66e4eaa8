// Arbitrary bytes as the root's settings files: the same input stands as ORQLogData.cfg,
// GradeManager.cfg and SandGroup.cfg of a scratch project, and every reader of them runs on a
// fresh root. Whatever the bytes, reading must end cleanly, without reading outside the file or
// allocating for counts the file does not hold.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzScratchFolder.h"
#include "core/CORQLogDataManager.h"
#include "utility/ProjectPath.h"

namespace {

constexpr const char* kSettingsFiles[] = {"ORQLogData.cfg", "GradeManager.cfg", "SandGroup.cfg"};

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteInput(data, size)) return 0;
    CORQLogDataManager root;
    root.ReadORQLogDataManager();
    root.ReadSandGroupFromFile();
    root.GetGradeManager()->ReadConFile();
    // Touch what was read, so the sanitizers see every byte of it.
    volatile std::size_t sink = 0;
    for (int i = 0; i < root.GetSandGroupCount(); ++i) sink = sink + root.GetSandGroup(i).str().size();
    for (const auto& [key, entry] : root.GetGradeManager()->GetGradeMap()) {
        sink = sink + static_cast<std::size_t>(key) + entry.first.str().size() + entry.second.str().size();
    }
    sink = sink + root.GetFinishSchemeManager()->m_strBoss.str().size();
    return 0;
}
