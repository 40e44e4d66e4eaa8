#include "recordfile/CommitFailureInjection.h"

#include <unistd.h>

#include <optional>

namespace {

struct StopPoint {
    CommitStep step;
    int renameNumber;
};

std::optional<StopPoint> g_stopPoint;

}  // namespace

void StopProcessDuringCommit(CommitStep step, int renameNumber)
{
    g_stopPoint = StopPoint{step, renameNumber};
}

void ClearCommitStop() { g_stopPoint.reset(); }

void ReachCommitStep(CommitStep step, int renameNumber)
{
    if (!g_stopPoint || g_stopPoint->step != step) return;
    if (step == CommitStep::AfterRename && g_stopPoint->renameNumber != renameNumber) return;
    ::_exit(kCommitStopExitCode);
}
