#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/CString.h"
#include "recordfile/CommitScope.h"

namespace orqlog {

class Project;

// A command's change of the project's settings. Everything the command saves while the change
// lives is one commit: the files take their places together when Confirm commits, or none of
// them does. The project must be open for change, so no other process saves in between.
//
// Confirm also loads the saved settings into a fresh root, as the next command will, and
// compares what commands change (grade levels, the root's grades, the sand groups, the well
// groups' entries): a file that
// does not give back what was confirmed is put back as it was, and only the files this commit
// replaced are touched.
class SettingsChange {
public:
    // Refuses at once when a settings file was damaged when loaded, unless replaceDamaged: a save
    // would overwrite what is left of it. With replaceDamaged, each damaged file the save replaces
    // is kept beside it as NAME.damaged-DATE.
    SettingsChange(Project& project, bool replaceDamaged);
    SettingsChange(const SettingsChange&) = delete;
    SettingsChange& operator=(const SettingsChange&) = delete;

    // After the command saved: commits, and refuses with the commit's reason (naming the file)
    // when it could not; then checks that the settings read back.
    void Confirm();
    // The dialog was not confirmed: refuses, quoting what it said; nothing is saved.
    void RefuseUnchanged(const std::string& what, const std::vector<CString>& dialogTexts) const;

private:
    // False when a file could not be put back.
    bool Restore(const std::vector<std::string>& replaced) const;

    Project& m_project;
    std::map<std::filesystem::path, std::string> m_filesBefore;
    CommitScope m_scope;
};

}  // namespace orqlog
