#include "commands/SettingsChange.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "strat/CGradeManager.h"
#include "text/Terminal.h"

namespace orqlog {
namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kindError;
        if (entry.is_regular_file(kindError)) files.push_back(entry.path());
    }
    return files;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return file.bad() || !file.is_open() ? std::nullopt : std::optional<std::string>(std::move(bytes));
}

std::vector<CString> SandGroups(const CORQLogDataManager& root)
{
    std::vector<CString> names;
    names.reserve(root.GetSandGroupCount());
    for (int i = 0; i < root.GetSandGroupCount(); ++i) names.push_back(root.GetSandGroup(i));
    return names;
}

// Floats are stored as bit copies, so a NaN read from an old file must compare equal to itself.
bool SameBits(float one, float other)
{
    return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
}

bool SameGroupEntries(const CGroupData& saved, const CGroupData& reloaded)
{
    return std::equal(saved.GetBeginItr(), saved.GetEndItr(), reloaded.GetBeginItr(), reloaded.GetEndItr(),
                      [](const GROUPDATA& one, const GROUPDATA& other) {
                          return one.m_strGroupName == other.m_strGroupName &&
                                 one.m_vectorOneGroup == other.m_vectorOneGroup &&
                                 one.m_vectorOneGroupSel == other.m_vectorOneGroupSel &&
                                 one.m_strFirstName == other.m_strFirstName &&
                                 SameBits(one.m_fAngle, other.m_fAngle) &&
                                 SameBits(one.m_fWellDistance, other.m_fWellDistance);
                      });
}

// The files that do not give back what `saved` holds.
std::string Differences(CORQLogDataManager& saved, CORQLogDataManager& reloaded)
{
    std::string files;
    const auto add = [&files](const char* file) { files += (files.empty() ? "" : ", ") + std::string(file); };
    if (saved.GetGradeManager()->GetGradeMap() != reloaded.GetGradeManager()->GetGradeMap()) {
        add("GradeManager.cfg");
    }
    if (saved.GetGradeGroup() != reloaded.GetGradeGroup() ||
        saved.GetGradeStratum() != reloaded.GetGradeStratum() ||
        saved.GetGradeSediment() != reloaded.GetGradeSediment() ||
        saved.GetGradeFracture() != reloaded.GetGradeFracture()) {
        add("ORQLogData.cfg");
    }
    if (saved.GetGradeSandGroup() != reloaded.GetGradeSandGroup() ||
        SandGroups(saved) != SandGroups(reloaded)) {
        add("SandGroup.cfg");
    }
    if (!SameGroupEntries(*saved.GetGroupDataManager(), *reloaded.GetGroupDataManager()))
        add("GroupData.cfg");
    return files;
}

}  // namespace

SettingsChange::SettingsChange(const std::filesystem::path& settingsFolder) : m_settingsFolder(settingsFolder)
{
    for (std::filesystem::path folder = settingsFolder; !folder.empty() && !std::filesystem::exists(folder);
         folder = folder.parent_path()) {
        m_firstCreated = folder;
    }
    std::filesystem::create_directories(settingsFolder);
    for (const std::filesystem::path& file : FilesIn(settingsFolder)) {
        std::optional<std::string> bytes = ReadWhole(file);
        if (!bytes) {
            RefuseFile(file.string(), 0, "the settings file cannot be read, so a change could not be undone");
        }
        m_filesBefore.emplace(file, std::move(*bytes));
    }
}

SettingsChange::~SettingsChange()
{
    if (!m_confirmed) Restore();
}

void SettingsChange::Confirm(CORQLogDataManager& saved)
{
    m_confirmed = true;
    CORQLogDataManager reloaded;
    reloaded.SetWellDataMan(saved.GetWellDataManager());
    reloaded.LoadDataFromFile();
    const std::string files = Differences(saved, reloaded);
    if (files.empty()) return;
    const bool restored = Restore();
    RefuseFile(m_settingsFolder.string(), 0,
               "the settings could not be saved: " + files + " does not hold what was confirmed; " +
                   (restored ? "the settings files are as they were" : "putting the files back failed too"));
}

void SettingsChange::RefuseUnchanged(const std::string& what, const std::vector<CString>& dialogTexts) const
{
    std::string message = what + " were not changed";
    for (std::size_t i = 0; i < dialogTexts.size(); ++i) {
        message += (i == 0 ? ": the dialog says " : "; ") + Utf8(dialogTexts[i]);
    }
    RefuseFile(m_settingsFolder.string(), 0, message);
}

bool SettingsChange::Restore() const
{
    bool restored = true;
    std::error_code error;
    for (const std::filesystem::path& file : FilesIn(m_settingsFolder)) {
        if (!m_filesBefore.contains(file) && !std::filesystem::remove(file, error)) restored = false;
    }
    for (const auto& [file, bytes] : m_filesBefore) {
        if (ReadWhole(file) == bytes) continue;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) restored = false;
    }
    if (m_firstCreated.empty()) return restored;
    // Only empty folders go: whatever could not be removed stays for the user to see.
    for (std::filesystem::path folder = m_settingsFolder;; folder = folder.parent_path()) {
        if (!std::filesystem::remove(folder, error) || folder == m_firstCreated) break;
    }
    return restored;
}

}  // namespace orqlog
