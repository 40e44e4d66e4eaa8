#include "core/SettingsSave.h"

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"

SettingsSave::SettingsSave(CORQLogDataManager* root) : m_scope(settings::CommitJournalPath())
{
    if (root) m_scope.AddGuard(root->GetSettingsFiles());
}
