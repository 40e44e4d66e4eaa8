#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace orqlog {

// A settings file the library keeps under Log/Sys, and what it holds in a geologist's words.
struct SettingsFile {
    const char* name;
    const char* holds;
};

// Every settings file, stratigraphy first, then correlation, perforation, display and export.
std::span<const SettingsFile> SettingsFiles();

// The file's state in the folder, as the settings listing shows it: "present" or "absent".
std::string SettingsFileState(const std::filesystem::path& settingsFolder, const SettingsFile& file);

}  // namespace orqlog
