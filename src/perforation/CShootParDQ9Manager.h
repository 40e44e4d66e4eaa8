#pragma once

#include <cstdint>
#include <vector>

#include "framework/CString.h"
#include "perforation/SHOOTPAR_DQ9.h"

class CWellDataManager;
class CWellPosition;

// The DQ9 perforation sheet: one entry per well of the database and one header for the whole
// sheet, kept in ShootParDQ9.cfg. It is not told of deleted wells; every read access
// reconciles the sheet with the database's wells instead and keeps it in name order.
class CShootParDQ9Manager {
public:
    CShootParDQ9Manager();
    virtual ~CShootParDQ9Manager();
    CShootParDQ9Manager(const CShootParDQ9Manager&) = default;
    CShootParDQ9Manager& operator=(const CShootParDQ9Manager&) = default;

    // The sheet's header, read and written by the sheet dialog and the host's printing.
    CString m_strDrawPerson;
    CString m_strCheckPerson;
    CString m_strPassPerson;
    int m_bDate = 1;
    CString m_strDate;
    CString m_strOilField;  // the project's name until a file or the dialog says otherwise
    int m_bShoot = 1;
    int m_bShootAdd = 1;

    // Until it is set the sheet knows no wells and reconciles nothing.
    void SetWellDataManager(CWellDataManager* wellDataManager) { m_pWellDataManager = wellDataManager; }

    // Appends an entry for every well of the database, in the database's order, then reads the
    // file over them. Nothing, not even the file, for a database without wells.
    void Initialize();
    // ShootParDQ9.cfg. Reading puts each entry of the file on the sheet's entry at its well's
    // index in the database, so it expects the sheet Initialize builds; an entry of a well the
    // database lacks, or whose index lies beyond the sheet, is dropped.
    void SaveConFile() const;
    void ReadConFile();

    // One entry per well of the database (new wells get empty entries, entries of wells that
    // are gone are removed), in ascending name order. Costs next to nothing when neither the
    // database's wells nor the sheet's names changed since the last reconciliation.
    void CheckData();
    // These reconcile first. Pointers stay valid until the sheet next changes.
    int GetDataCount();
    // The first entry, the others following it; null for an empty sheet.
    SHOOTPAR_DQ9* GetDataBuf();
    // The well's entry, null when it has none.
    SHOOTPAR_DQ9* GetData(CString wellName);

    // Index of the first entry of that well, -1 when absent; the sheet is taken as it stands.
    int FindData(CString wellName) const;
    // An index outside the sheet raises CInvalidArgException and leaves the sheet as it is.
    void DeleteData(int index);
    // Removes the entries; the header stays.
    void ClearData() { m_vectorShootPar.clear(); }
    void Sort();

private:
    const CWellPosition* WellPositions() const;
    void Reconcile(const CWellPosition& positions);
    void RememberReconciled(const CWellPosition& positions);
    bool ReconciledStillHolds(const CWellPosition& positions) const;

    std::vector<SHOOTPAR_DQ9> m_vectorShootPar;
    CWellDataManager* m_pWellDataManager = nullptr;

    // What the last reconciliation saw: the wells' table and its name stamp, and the sheet's
    // names in order. Entries hand out writable names, so the sheet's side is compared, not
    // trusted.
    const CWellPosition* m_pReconciledPositions = nullptr;
    std::uint64_t m_reconciledNameStamp = 0;
    std::vector<CString> m_reconciledNames;
};
