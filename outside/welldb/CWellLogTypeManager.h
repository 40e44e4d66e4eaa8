#pragma once

#include <map>
#include <string>

#include "framework/CString.h"

// Units of the curve types (mnemonics such as GR, SP, RT) known to the project. Look-ups ignore
// letter case, as mnemonics are spelled either way in log files.
class CWellLogTypeManager {
public:
    // Records the unit of a type, replacing an earlier one; a missing or empty type is ignored.
    void SetUnitByType(const char* type, const char* unit);
    // The unit of the type, empty when the type is unknown.
    CString GetUnitByType(const char* type) const;
    void ClearData() { m_units.clear(); }

private:
    std::map<std::string, CString> m_units;  // keyed by the upper-cased type
};
