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

// Parses arguments such as "油组=一级" (UTF-8); an InputError for one without "=" or with an
// empty side.
std::vector<LevelChoice> ParseLevelChoices(const std::vector<std::string>& arguments,
                                           const std::string& where);

// The user of the grade-level dialog: picks the level of each named unit kind in the grid and
// presses OK. A unit kind the grid does not list, or a level its drop-down does not offer, is an
// InputError (the dialog then ends without change).
class GradeLevelDriver : public IModalDriver {
public:
    GradeLevelDriver(std::vector<LevelChoice> choices, std::string where)
        : m_choices(std::move(choices)), m_where(std::move(where))
    {
    }

    void Drive(CDialog& dialog) override;

private:
    std::vector<LevelChoice> m_choices;
    std::string m_where;
};

}  // namespace orqlog
