#pragma once

#include "framework/CString.h"

class CWellPosition;

// View of the project's well-position table. Aimed at nothing it answers 0 wells, empty names,
// coordinates 0 and -1 for every look-up; aimed, an index outside the table raises
// CInvalidArgException.
class CORQLogWellPosition {
public:
    void SetWellPosition(CWellPosition* wellPosition) { m_pWellPosition = wellPosition; }
    bool IsAimed() const { return m_pWellPosition != nullptr; }

    int GetDataCount() const;
    CString GetName(int index) const;
    double GetX(int index) const;
    double GetY(int index) const;
    double GetZ(int index) const;
    // Index of the well, -1 when the table does not list it.
    int FindData(const char* wellName) const;

private:
    CWellPosition* m_pWellPosition = nullptr;
};
