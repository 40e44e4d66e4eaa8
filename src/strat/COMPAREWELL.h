#pragma once

#include <vector>

#include "framework/CString.h"
#include "framework/ColorRef.h"
#include "recordfile/CKVMFile.h"

// A main well of the correlation, the wells compared with it (in the order they were added),
// the compare wells the user took away (in the order they were taken away) and the colour of
// the main well's connection lines.
struct COMPAREWELL {
    CString m_strWellName;
    std::vector<CString> m_vectorWells;
    std::vector<CString> m_vectorDelWells;
    COLORREF m_LineColor = 0;

    // An index outside the list raises std::out_of_range.
    int GetCompareWellCount() const { return static_cast<int>(m_vectorWells.size()); }
    CString GetCompareWellName(int index) const;
    int GetDelCompareWellCount() const { return static_cast<int>(m_vectorDelWells.size()); }
    CString GetDelCompareWellName(int index) const;

    bool HasCompareWell(const char* wellName) const;

    // Each list holds a name once: adding a listed name does nothing.
    void AddCompareWell(const char* wellName);
    void AddDelCompareWell(const char* wellName);
    // Takes the name off the compare wells.
    void DeleteCompareWell(const char* wellName);
    // Takes the name off the compare wells and records it as taken away, even when it was not
    // a compare well.
    void RemoveCompareWell(const char* wellName);

    // Entries are the same main well when their names are (exact bytes).
    bool operator==(const COMPAREWELL& other) const { return m_strWellName == other.m_strWellName; }

    // One nested object: begin record, name, colour, both lists, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads up to the object's end record. Wells the registered root's database no longer
    // lists are left out of both lists; a list stored with no names keeps what it holds.
    void ReadConFile(CKVMFile& file);
};
