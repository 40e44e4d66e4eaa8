#pragma once

#include <filesystem>

namespace orqlog {

// The library writes settings only into an existing Log/Sys folder. A command that changes
// settings creates it first; when the command ends without keeping its changes, the folders it
// created go again, so a refused change leaves the project as it was.
class SettingsFolderForSaving {
public:
    explicit SettingsFolderForSaving(const std::filesystem::path& settingsFolder);
    ~SettingsFolderForSaving();
    SettingsFolderForSaving(const SettingsFolderForSaving&) = delete;
    SettingsFolderForSaving& operator=(const SettingsFolderForSaving&) = delete;

    void Keep() { m_keep = true; }

private:
    std::filesystem::path m_settingsFolder;
    std::filesystem::path m_firstCreated;
    bool m_keep = false;
};

}  // namespace orqlog
