#include "host/SettingsFolder.h"

namespace orqlog {

SettingsFolderForSaving::SettingsFolderForSaving(const std::filesystem::path& settingsFolder)
    : m_settingsFolder(settingsFolder)
{
    for (std::filesystem::path folder = settingsFolder; !folder.empty() && !std::filesystem::exists(folder);
         folder = folder.parent_path()) {
        m_firstCreated = folder;
    }
    std::filesystem::create_directories(settingsFolder);
}

SettingsFolderForSaving::~SettingsFolderForSaving()
{
    if (m_keep || m_firstCreated.empty()) return;
    // Only empty folders go: whatever a failed command did write stays for the user to see.
    std::error_code ignored;
    for (std::filesystem::path folder = m_settingsFolder;; folder = folder.parent_path()) {
        if (!std::filesystem::remove(folder, ignored) || folder == m_firstCreated) break;
    }
}

}  // namespace orqlog
