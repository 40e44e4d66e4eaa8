// A save killed at any point of its commit: after recovery the project holds the whole old save
// or the whole new one, and nothing of the commit is left lying around.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "recordfile/CommitFailureInjection.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"

namespace {

struct Saved {
    CString sandGroup;
    int gradeGroup;
};

const Saved kOld{"S-old", 1};
const Saved kNew{"S-new", 3};

void Save(CORQLogDataManager& root, const Saved& values)
{
    CStringArray groups;
    groups.Add(values.sandGroup);
    root.SetSandGroups(1, groups);
    root.SetGradeGroup(values.gradeGroup);
    root.SaveDataToFile();
}

// Loads the project the way a host starts: recovery first.
Saved Load()
{
    CORQLogDataManager root;
    root.LoadDataFromFile();
    EXPECT_FALSE(root.GetSettingsFiles().HasDamage());
    return {root.GetSandGroup(0), root.GetGradeGroup()};
}

// Saves kNew in a child process that the commit ends at step; the child's exit status.
int SaveInChildStoppedAt(CommitStep step, int renameNumber)
{
    const pid_t child = ::fork();
    if (child == 0) {
        CORQLogDataManager root;
        root.LoadDataFromFile();
        StopProcessDuringCommit(step, renameNumber);
        Save(root, kNew);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> LeftOvers(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp") || name == "commit.journal") names.push_back(name);
    }
    return names;
}

TEST(InterruptedSaveTest, RecoveryLeavesTheWholeOldOrTheWholeNewSave)
{
    const struct {
        const char* name;
        CommitStep step;
        int renameNumber;
        bool newSaveStands;
    } cases[] = {
        {"after the temporaries", CommitStep::AfterTemporaries, 0, false},
        {"after the journal", CommitStep::AfterJournal, 0, true},
        {"after the first rename", CommitStep::AfterRename, 1, true},
        {"after the second rename", CommitStep::AfterRename, 2, true},
        {"before the journal is removed", CommitStep::BeforeJournalRemoval, 0, true},
    };
    for (const auto& c : cases) {
        ScratchProject project;
        {
            CORQLogDataManager root;
            Save(root, kOld);
        }
        ASSERT_EQ(SaveInChildStoppedAt(c.step, c.renameNumber), kCommitStopExitCode) << c.name;
        if (c.step == CommitStep::AfterRename && c.renameNumber == 1) {
            EXPECT_FALSE(LeftOvers(project.Root() / "Log" / "Sys").empty()) << "the commit was cut half-way";
        }

        const Saved loaded = Load();
        const Saved& expected = c.newSaveStands ? kNew : kOld;
        EXPECT_EQ(loaded.sandGroup, expected.sandGroup) << c.name;
        EXPECT_EQ(loaded.gradeGroup, expected.gradeGroup) << c.name;
        EXPECT_EQ(LeftOvers(project.Root() / "Log" / "Sys"), std::vector<std::string>{}) << c.name;
    }
}

}  // namespace
