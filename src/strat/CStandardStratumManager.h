#pragma once

#include <vector>

#include "core/CORQLogDataExtend.h"
#include "strat/CWellStandardStratum.h"

// The standard strata of every well of the project, one entry per well in the order the
// entries were made, kept in StandardStratum.cfg. Well names are matched exactly.
class CStandardStratumManager : public CORQLogDataExtend {
public:
    // The entry of that well, made (without strata) at the end when there is none; valid until
    // the list of entries changes.
    CWellStandardStratum* GetWellStandardStratum(const char* wellName);
    // Every entry, in order, for a host that lists them.
    const std::vector<CWellStandardStratum>& GetWellStandardStrata() const { return m_vectorStandardStratum; }
    // The entry of that well takes the source's name and a sorted copy of its strata; nothing
    // when the well has no entry.
    void SetWellStandardStratum(const char* wellName, const CWellStandardStratum& source);
    // The entry of that well (made when missing, keeping the name wellName) gets a sorted copy
    // of the source's strata in place of its own.
    void AddWellStandardStratum(const char* wellName, const CWellStandardStratum& source);
    // Removes the well's strata and keeps its entry; nothing when absent.
    void ClearWellStandardStratum(const char* wellName);
    void Clear() { m_vectorStandardStratum.clear(); }

    // Removes the first entry of that well.
    void DeleteWellData(const char* wellName) override;
    // StandardStratum.cfg. Reading drops the entries of wells the database no longer lists; a
    // missing or damaged file, or one that lists no entries, keeps what the manager holds.
    void SaveConFile() override;
    void ReadConFile() override;

private:
    std::vector<CWellStandardStratum>::iterator FindEntry(const char* wellName);

    std::vector<CWellStandardStratum> m_vectorStandardStratum;
};
