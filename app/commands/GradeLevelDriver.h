#pragma once

#include <string>
#include <vector>

#include "framework/CString.h"
#include "framework/dialog/ModalDriver.h"

namespace orqlog {

// One "unit kind=level" argument, as GBK text.
struct LevelChoice {
    CString unitKind;
    CString level;
};

// Parses the values of --set such as "油组=一级" (UTF-8); a usage error for one without "=", with
// an empty side, or naming a unit kind an earlier one named.
std::vector<LevelChoice> ParseLevelChoices(const std::vector<std::string>& arguments);

// The user of the grade-level dialog: picks the level of each named unit kind in the grid and
// presses OK. A unit kind the grid does not list, or a level its drop-down does not offer, is
// refused at `projectFolder` (the dialog then ends without change).
class GradeLevelDriver : public IModalDriver {
public:
    GradeLevelDriver(std::vector<LevelChoice> choices, std::string projectFolder)
        : m_choices(std::move(choices)), m_projectFolder(std::move(projectFolder))
    {
    }

    void Drive(CDialog& dialog) override;

private:
    std::vector<LevelChoice> m_choices;
    std::string m_projectFolder;
};

}  // namespace orqlog
