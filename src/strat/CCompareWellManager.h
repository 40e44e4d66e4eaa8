#pragma once

#include <vector>

#include "core/CORQLogDataExtend.h"
#include "framework/CString.h"
#include "framework/ColorRef.h"
#include "strat/COMPAREWELL.h"

// The project's correlation records: per main well the wells compared with it and the ones the
// user took away, kept in CompareWellData.cfg. Every operation naming a main well works on the
// first entry of that name; without one it does nothing and answers 0 or empty text, except
// AddCompareData, which makes the entry. Names are matched exactly.
class CCompareWellManager : public CORQLogDataExtend {
public:
    int GetDataCount() const { return static_cast<int>(m_vectorCompareData.size()); }
    // An index outside the entries (or, below, outside the entry's list) raises
    // std::out_of_range.
    CString GetMainWellName(int index) const;
    int GetCompareWellCount(const char* mainWell) const;
    CString GetCompareWellName(const char* mainWell, int index) const;
    int GetDelCompareWellCount(const char* mainWell) const;
    CString GetDelCompareWellName(const char* mainWell, int index) const;
    COLORREF GetCompareWellColor(const char* mainWell) const;
    void SetCompareWellColor(const char* mainWell, const COLORREF& colour);

    // Adds the compare well to the main well's entry; a new entry gets a random line colour.
    void AddCompareData(const char* mainWell, const char* wellName);
    // Records the well as taken away from an existing entry.
    void AddDelCompareData(const char* mainWell, const char* wellName);
    // Takes the compare well off; an entry left without compare wells goes with it.
    void DeleteCompareData(const char* mainWell, const char* wellName);
    // Takes the compare well off and records it as taken away; the entry stays, even empty.
    void RemoveCompareData(const char* mainWell, const char* wellName);
    // 1 when the name is a main well or a compare well of some entry (the wells taken away do
    // not count), else 0.
    int FindCompareWell(const char* wellName) const;
    // 1 when the well is a compare well of the main well's entry, else 0.
    int FindCompareWell(const char* mainWell, const char* wellName) const;
    // Empties both lists of the entry; the entry stays.
    void ClearCompareWell(const char* mainWell);
    void Clear() { m_vectorCompareData.clear(); }

    // Removes the main well's entries, then the well from every entry's compare wells, and
    // every entry that is left without compare wells. The lists of wells taken away keep it.
    void DeleteWellData(const char* wellName) override;
    // CompareWellData.cfg. Reading drops the entries of main wells and the names of wells the
    // database no longer lists; a missing or damaged file, or one that lists no entries, keeps
    // what the manager holds.
    void SaveConFile() override;
    void ReadConFile() override;

private:
    // Three successive draws of rand (not seeded here) as red, green and blue.
    static COLORREF GetWellColor();

    COMPAREWELL* FindEntry(const char* mainWell);
    const COMPAREWELL* FindEntry(const char* mainWell) const;

    std::vector<COMPAREWELL> m_vectorCompareData;
};
