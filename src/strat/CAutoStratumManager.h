#pragma once

#include "core/CORQLogDataExtend.h"
#include "framework/CStringArray.h"

// The trend-surface automatic stratification: the standard wells whose stratum tops are carried
// over, the compare wells that receive them (AutoManager.cfg), and the calculation itself. The
// operations keep each list free of duplicates; a well stands in both lists only if a caller
// puts it there through the arrays themselves.
class CAutoStratumManager : public CORQLogDataExtend {
public:
    int IsStandard(const char* wellName) const;
    int IsCompare(const char* wellName) const;
    void AddStandard(const char* wellName);
    void AddCompare(const char* wellName);
    void AddStandard(const CStringArray& wellNames);
    void AddCompare(const CStringArray& wellNames);
    // Removes the first occurrence; nothing when the name is absent.
    void DeleteStandard(const char* wellName);
    void DeleteCompare(const char* wellName);
    void ClearStandard() { m_strarrayStandard.RemoveAll(); }
    void ClearCompare() { m_strarrayCompare.RemoveAll(); }
    CStringArray& GetStandardArray() { return m_strarrayStandard; }
    CStringArray& GetCompareArray() { return m_strarrayCompare; }

    // Runs the dialog in which the user divides the wells and starts the calculation; 1 when it
    // ended with its calculate button.
    int SetupAutoStratumDlg();

    // Interpolates every stratum top of the finest grade in use at each compare well from the
    // standard wells around it, writes the accepted tops into the database, rebuilds the coarser
    // grades and the wells' interpretation logs, and marks the database modified. Without a
    // database or strata it does nothing; with fewer than two standard wells or no compare well
    // it says so and changes nothing. The lists stay as they are.
    //
    // Standard wells are taken in list order up to the first whose first top is negative; of
    // those, and of the compare wells, a well the position table does not know or that has no
    // stratum table at that grade takes no part. Fewer than two standard wells or no compare
    // well taking part is refused as a short list is. A compare well without an interpretation
    // log keeps none.
    void AutoStratumCalculate();

    // Removes the name's first occurrence from each list.
    void DeleteWellData(const char* wellName) override;
    // AutoManager.cfg. Reading appends the names of the wells the database knows to what the
    // lists hold, without checking for duplicates; a missing or damaged file changes nothing.
    void SaveConFile() override;
    void ReadConFile() override;

private:
    CStringArray m_strarrayStandard;
    CStringArray m_strarrayCompare;
};
