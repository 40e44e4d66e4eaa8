#pragma once

#include <vector>

#include "framework/CString.h"
#include "recordfile/CKVMFile.h"
#include "strat/STDSTRATUM.h"

// The standard strata of one well, kept in depth order (STDSTRATUM::operator<) by the
// operations that say they sort. Identifiers are unique within the well as far as adding goes.
class CWellStandardStratum {
public:
    CString GetWellName() const { return m_strWellName; }
    void SetWellName(const char* wellName) { m_strWellName = wellName; }

    // Replaces the strata by a copy of the given ones, then sorts.
    void SetWellStratum(const std::vector<STDSTRATUM>& strata);
    // Replaces the given list's contents by a copy of the strata.
    void GetWellStratum(std::vector<STDSTRATUM>& strata) const;
    int GetWellStratumCount() const { return static_cast<int>(m_vectorWellStdStratum.size()); }
    // Appends a copy and sorts, unless a stratum already has its identifier (then nothing).
    void AddWellStratum(const STDSTRATUM& stratum);
    // Overwrites every field (the identifier too) of the first stratum with that identifier;
    // the order is left as it is. Nothing changes when no stratum has it.
    void SetWellStratum(int id, const STDSTRATUM& stratum);
    // Index of the stratum holding the depth, or -1: the first stratum whose bottom is not
    // above the depth decides, later ones are not looked at.
    int FindStratumByDepth(double depth) const;
    // Index of the first stratum with that identifier, or -1.
    int FindStratumByID(int id) const;
    // Removes the stratum with that identifier; the identifiers above it move down by one, so
    // they stay dense. Nothing when absent.
    void DeleteWellStratum(int id);
    void Sort();
    void Clear() { m_vectorWellStdStratum.clear(); }
    // The stratum at that position, to read or edit in place; valid until the list changes.
    // An index outside the list raises CInvalidArgException.
    STDSTRATUM* GetWellStratum(int index);
    const STDSTRATUM* GetWellStratum(int index) const;

    // Entries are the same well when their names are (exact bytes).
    bool operator==(const CWellStandardStratum& other) const { return m_strWellName == other.m_strWellName; }

    // One nested object: begin record, name, the strata as a list of objects, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads up to the object's end record; the strata keep the file's order.
    void ReadConFile(CKVMFile& file);

private:
    CString m_strWellName;
    std::vector<STDSTRATUM> m_vectorWellStdStratum;
};
