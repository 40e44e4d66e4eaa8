#pragma once

#include <filesystem>

// A temporary project folder with its Log/Sys settings folder, set as the current project path
// for the life of the object and removed afterwards.
class ScratchProject {
public:
    explicit ScratchProject(bool withSettingsFolder = true);
    ~ScratchProject();
    ScratchProject(const ScratchProject&) = delete;
    ScratchProject& operator=(const ScratchProject&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path SettingsFile(const char* name) const { return m_root / "Log" / "Sys" / name; }

private:
    std::filesystem::path m_root;
};
