// Arbitrary bytes as a project's tables: up to the first NUL byte they are wells.csv, after it
// strata.csv, and after a second NUL groups.csv; an input without a NUL is strata.csv beside a
// small fixed wells.csv. Both encodings are tried. Loading must end with a project or a Refusal, never a
// crash or another kind of failure.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "FuzzScratchFolder.h"
#include "diagnostics/Refusal.h"
#include "project/ProjectLoader.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellPosition.h"
#include "welldb/CWellStratum.h"

namespace {

// Wells A, B and 北1-1 (in UTF-8: the literal is spelled in bytes, since plain literals compile to GBK).
constexpr std::string_view kFixedWells =
    "name,x,y,z\nA,1,2,3\nB,4,5,6\n\xE5\x8C\x97"
    "1-1,7,8,9\n";

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzScratchFolder project("fuzz_project");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const bool hasWells = split != std::string_view::npos;
    WriteFile(project.Root() / "wells.csv", hasWells ? input.substr(0, split) : kFixedWells);
    const std::string_view rest = hasWells ? input.substr(split + 1) : input;
    const std::size_t groupsSplit = hasWells ? rest.find('\0') : std::string_view::npos;
    WriteFile(project.Root() / "strata.csv", rest.substr(0, groupsSplit));
    std::filesystem::remove(project.Root() / "groups.csv");
    if (groupsSplit != std::string_view::npos)
        WriteFile(project.Root() / "groups.csv", rest.substr(groupsSplit + 1));

    for (const orqlog::TextEncoding encoding : {orqlog::TextEncoding::Utf8, orqlog::TextEncoding::Gbk}) {
        CWellDataManager database;
        std::ostringstream warnings;
        try {
            orqlog::LoadProjectFolder(project.Root(), encoding, database, warnings);
        } catch (const orqlog::Refusal&) {
            continue;
        }
        // Touch what was loaded, so the sanitizers see every record of it.
        volatile std::size_t sink = 0;
        CWellPosition* positions = database.GetWellPosition();
        for (int well = 0; positions && well < positions->GetDataCount(); ++well) {
            sink = sink + positions->GetName(well).str().size();
            for (int grade = 0; grade < 5; ++grade) {
                const CWellStratum* strata = database.GetWellStratum(grade, well);
                for (int i = 0; strata && i < strata->GetDataCount(); ++i) {
                    sink = sink + strata->GetData(i)->GetName().str().size();
                }
            }
        }
        CWellGroupManager& groups = *database.GetWellGroupManager();
        for (int group = 0; group < groups.GetGroupCount(); ++group) {
            const CWellGroup& members = *groups.GetWellGroup(group);
            for (int i = 0; i < members.GetWellCount(); ++i)
                sink = sink + members.GetWellName(i).str().size();
        }
    }
    return 0;
}
