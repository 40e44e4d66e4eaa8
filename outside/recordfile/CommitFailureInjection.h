#pragma once

// For tests only: makes the next commit end the process, as a crash or a kill would, at a chosen
// point, so a test can check what recovery makes of what is left on disk.
enum class CommitStep {
    AfterTemporaries,      // every temporary written and synced, no journal yet
    AfterJournal,          // journal synced, nothing renamed
    AfterRename,           // the renameNumber-th rename done (counting from 1)
    BeforeJournalRemoval,  // every rename done and synced, journal still there
};

inline constexpr int kCommitStopExitCode = 86;

// The next commit calls _exit(kCommitStopExitCode) when it reaches step.
void StopProcessDuringCommit(CommitStep step, int renameNumber = 1);
void ClearCommitStop();

// Called by the commit at each step; renameNumber only for AfterRename.
void ReachCommitStep(CommitStep step, int renameNumber = 0);
