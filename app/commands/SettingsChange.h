#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/CString.h"

class CORQLogDataManager;

namespace orqlog {

// A command's change of the project's settings, made so that a failure leaves the project as
// it was. The library writes settings only into an existing Log/Sys folder, so the change
// creates it, and it remembers the settings files as they were. The library's saves report
// nothing, so Confirm loads the settings again into a fresh root, as the next command will,
// and compares what commands change: grade levels, the root's grades, the sand groups, the
// well groups' entries.
// A change that is never confirmed, or whose files do not read back, puts the files and
// folders back as they were.
class SettingsChange {
public:
    explicit SettingsChange(const std::filesystem::path& settingsFolder);
    ~SettingsChange();
    SettingsChange(const SettingsChange&) = delete;
    SettingsChange& operator=(const SettingsChange&) = delete;

    // After the command saved `saved`: refused at the folder, naming the files that do not read
    // back (they are then put back as they were).
    void Confirm(CORQLogDataManager& saved);

    // The dialog ended without a change (refused what it was given, or was cancelled): refused
    // at the folder, with what the dialog said. Every settings command reports it so.
    [[noreturn]] void RefuseUnchanged(const std::string& what, const std::vector<CString>& dialogTexts) const;

private:
    // False when a file could not be put back.
    bool Restore() const;

    std::filesystem::path m_settingsFolder;
    std::filesystem::path m_firstCreated;
    std::map<std::filesystem::path, std::string> m_filesBefore;
    bool m_confirmed = false;
};

}  // namespace orqlog
