#pragma once

#include <filesystem>

class CORQLogDataManager;

namespace orqlog {

// The library's saves report nothing, so after a command has saved settings the host loads
// them again into a fresh root, as the next command will, and compares what the commands
// change: grade levels, the root's grades and the sand groups. A difference means a file could
// not be written; it is thrown as an InputError naming the settings folder, so a failed save is
// never reported as success.
void ConfirmSettingsSaved(CORQLogDataManager& saved, const std::filesystem::path& settingsFolder);

}  // namespace orqlog
