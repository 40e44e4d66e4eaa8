#pragma once

#include <vector>

#include "framework/CString.h"
#include "framework/dialog/ModalDriver.h"

namespace orqlog {

// The user of the automatic-stratification dialog: empties both lists, moves the named standard
// wells into the standard list and the named compare wells (or, with none named, every well
// left) into the compare list, then presses "计算". Every name must be a well of the project
// and may stand in only one list, which the command makes sure of beforehand.
class AutoStratumDriver : public IModalDriver {
public:
    AutoStratumDriver(std::vector<CString> standardWells, std::vector<CString> compareWells, bool compareRest)
        : m_standardWells(std::move(standardWells)),
          m_compareWells(std::move(compareWells)),
          m_bCompareRest(compareRest)
    {
    }

    void Drive(CDialog& dialog) override;

private:
    std::vector<CString> m_standardWells;
    std::vector<CString> m_compareWells;
    bool m_bCompareRest;
};

}  // namespace orqlog
