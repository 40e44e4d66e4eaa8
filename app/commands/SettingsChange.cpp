/*
 * Guards a command's save of the project settings. The constructor refuses unless the project is
 * open for change and, without --force, when any settings file was damaged; it then snapshots the
 * bytes of every settings file. The CommitScope member, opened on the commit journal, gathers
 * whatever is saved while the change lives. Confirm finishes that commit, loads the settings into
 * a fresh root and compares them with the live root. On any difference, Restore writes the
 * snapshot back over the replaced files in a second commit and removes files the commit created,
 * and the command is refused, naming the files that differed.
 */
#include "commands/SettingsChange.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"
#include "recordfile/ReplacingFile.h"
#include "strat/CGradeManager.h"
#include "text/Terminal.h"

namespace orqlog {
namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& path)
{
    // The file is read in binary so the snapshot holds its exact bytes; an empty file gives an
    // empty string, not nullopt.
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return file.bad() || !file.is_open() ? std::nullopt : std::optional<std::string>(std::move(bytes));
}

// The settings files as they are before the change, for putting back what a bad save replaced.
// The lock and the commit journal are the project's machinery, not settings.
std::map<std::filesystem::path, std::string> SettingsFilesIn(const std::filesystem::path& folder)
{
    const std::filesystem::path lock = settings::ProjectLockPath();
    const std::filesystem::path journal = settings::CommitJournalPath();
    std::map<std::filesystem::path, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kindError;
        // Entries whose kind cannot be determined are skipped along with directories and other
        // non-regular files.
        if (!entry.is_regular_file(kindError) || entry.path() == lock || entry.path() == journal) continue;
        std::optional<std::string> bytes = ReadWhole(entry.path());
        if (!bytes) {
            // A settings file missing from the snapshot would look new to Restore and be removed,
            // so an unreadable one stops the change here.
            RefuseFile(entry.path().string(), 0,
                       "the settings file cannot be read, so a change could not be undone");
        }
        // Keyed by the entry's path, which Restore looks up with the paths the commit reports as
        // replaced.
        files.emplace(entry.path(), std::move(*bytes));
    }
    return files;
}

// A save replaces every settings file of the root, so any damaged one would be overwritten.
void RefuseDamage(const CORQLogDataManager& root, const std::filesystem::path& folder)
{
    std::string damaged;
    for (const SettingsFileLedger::Entry& entry : root.GetSettingsFiles().Entries()) {
        if (!IsDamaged(entry.state)) continue;
        // Entries are joined with "; ", each as the file name, a space and its described state.
        damaged += (damaged.empty() ? "" : "; ") + entry.fileName + " " + DescribeState(entry.state);
    }
    if (damaged.empty()) return;
    RefuseFile(folder.string(), 0,
               "damaged settings: " + damaged +
                   "; saving would replace what is left of them, so nothing was changed. Give --force to "
                   "save anyway; each damaged file is then kept beside it as NAME.damaged-DATE");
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
    // Comparing bits also tells 0.0 from -0.0, which == would treat as equal.
    return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
}

bool SameGroupEntries(const CGroupData& saved, const CGroupData& reloaded)
{
    // The four-iterator std::equal also returns false when the two groups hold different numbers
    // of entries.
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
    // Names are joined with ", ", e.g. "ORQLogData.cfg, SandGroup.cfg" when those two differ.
    const auto add = [&files](const char* file) { files += (files.empty() ? "" : ", ") + std::string(file); };
    // Each check compares the values that one settings file stores and names that file.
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

// The commit scope is opened first, so everything saved while this object lives joins one commit.
SettingsChange::SettingsChange(Project& project, bool replaceDamaged)
    : m_project(project), m_scope(settings::CommitJournalPath())
{
    if (!project.IsOpenForChange()) {
        RefuseFile(project.Folder().string(), 0, "the project was not opened for a change");
    }
    if (replaceDamaged) {
        // With replacing allowed, the damage check is skipped and the scope keeps each damaged
        // file it replaces.
        m_scope.AllowReplacingDamaged();
    } else {
        RefuseDamage(project.Root(), project.SettingsFolder());
    }
    // The snapshot is taken only after both refusals, so a refused change reads no file.
    m_filesBefore = SettingsFilesIn(project.SettingsFolder());
}

void SettingsChange::Confirm()
{
    const CommitOutcome outcome = m_scope.Finish();
    if (!outcome.Succeeded()) RefuseFile(outcome.file, 0, outcome.Message());

    CORQLogDataManager& saved = m_project.Root();
    // A fresh root loads from disk as the next command would; it shares the live root's well data
    // manager, so both see the same wells.
    CORQLogDataManager reloaded;
    reloaded.SetWellDataMan(saved.GetWellDataManager());
    reloaded.LoadDataFromFile();
    const std::string files = Differences(saved, reloaded);
    // An empty list means every compared file gave back what the live root holds.
    if (files.empty()) return;
    // Only the files this commit replaced are put back; other settings files stay untouched.
    const bool restored = Restore(outcome.replaced);
    RefuseFile(m_project.SettingsFolder().string(), 0,
               "the settings could not be saved: " + files + " does not hold what was confirmed; " +
                   (restored ? "the settings files are as they were" : "putting the files back failed too"));
}

void SettingsChange::RefuseUnchanged(const std::string& what, const std::vector<CString>& dialogTexts) const
{
    std::string message = what + " were not changed";
    for (std::size_t i = 0; i < dialogTexts.size(); ++i) {
        // Example: two texts give "the sand groups were not changed: the dialog says A; B".
        message += (i == 0 ? ": the dialog says " : "; ") + Utf8(dialogTexts[i]);
    }
    RefuseFile(m_project.SettingsFolder().string(), 0, message);
}

bool SettingsChange::Restore(const std::vector<std::string>& replaced) const
{
    bool restored = true;
    // The put-back files form a second commit on the same journal, so they take their places
    // together.
    CommitScope undo(settings::CommitJournalPath());
    for (const std::string& target : replaced) {
        const auto before = m_filesBefore.find(target);
        if (before == m_filesBefore.end()) continue;  // new; removed once the others are back
        ReplacingFile file;
        // A file that cannot be opened marks the restore failed, but the remaining files are still
        // tried.
        if (!file.Open(target)) {
            restored = false;
            continue;
        }
        file.Write(before->second.data(), before->second.size());
        // Commit is called before the old result is consulted, so every file is committed even
        // after an earlier failure.
        restored = file.Commit() && restored;
    }
    restored = undo.Finish().Succeeded() && restored;
    // A replaced path absent from the snapshot was created by this commit, so it is deleted once
    // the undo commit has finished.
    for (const std::string& target : replaced) {
        std::error_code error;
        if (!m_filesBefore.contains(target) && !std::filesystem::remove(target, error)) restored = false;
    }
    return restored;
}

}  // namespace orqlog
