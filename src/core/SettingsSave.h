#pragma once

#include "recordfile/CommitOutcome.h"
#include "recordfile/CommitScope.h"

class CORQLogDataManager;

// One save of settings files: everything written while it lives takes its place together, or
// nothing does, under the commit journal of the project. With a root, the root's ledger guards
// the save (damaged and since-changed files are not replaced) and hears how it ended. Inside a
// scope the host opened, the files join that scope and wait for it.
class SettingsSave {
public:
    // root may be null: the save is then all-or-nothing and unguarded.
    explicit SettingsSave(CORQLogDataManager* root);

    CommitOutcome Finish() { return m_scope.Finish(); }

private:
    CommitScope m_scope;
};
