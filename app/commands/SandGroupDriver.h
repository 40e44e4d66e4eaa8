#pragma once

#include <string>
#include <vector>

#include "framework/CString.h"
#include "framework/dialog/ModalDriver.h"

namespace orqlog {

// The user of the sand-group dialog: picks the level of a grade, ticks exactly the named strata
// (clearing every other tick) and presses OK. A grade without strata, or a name that is not a
// stratum at that grade, is refused at `projectFolder` (the dialog then ends without change).
class SandGroupDriver : public IModalDriver {
public:
    SandGroupDriver(int grade, std::vector<CString> names, std::string projectFolder)
        : m_grade(grade), m_names(std::move(names)), m_projectFolder(std::move(projectFolder))
    {
    }

    void Drive(CDialog& dialog) override;

private:
    int m_grade;
    std::vector<CString> m_names;
    std::string m_projectFolder;
};

}  // namespace orqlog
