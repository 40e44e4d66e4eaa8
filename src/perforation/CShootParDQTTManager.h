#pragma once

#include <memory>
#include <vector>

#include "core/CORQLogDataExtend.h"
#include "framework/CString.h"
#include "perforation/SHOOTPAR_DQTT.h"

// The DQTT perforation sheet: entries made when a well is asked for (or read), in the order
// they came, and one header, kept in ShootParDQTT.cfg. Well names are matched exactly.
class CShootParDQTTManager : public CORQLogDataExtend {
public:
    CShootParDQTTManager() = default;
    ~CShootParDQTTManager() override;
    CShootParDQTTManager(const CShootParDQTTManager&) = delete;
    CShootParDQTTManager& operator=(const CShootParDQTTManager&) = delete;

    // The sheet's header, read and written by the sheet dialog and the host's printing.
    CString m_strDesigner;
    CString m_strCheckPerson;
    CString m_strPassPerson;
    CString m_strOilField;
    CString m_strDate;
    int m_bDate = 1;  // a sheet carries its date unless somebody says otherwise, as the DQ9 sheet

    // Index of the first entry of that well, -1 when absent.
    int FindData(const char* wellName) const;
    // The first entry of that well, made empty at the end when there is none; valid until that
    // entry is removed.
    SHOOTPAR_DQTT* GetShootPar(const char* wellName);
    // The entries in order, for a host that lists them.
    int GetDataCount() const { return static_cast<int>(m_DataArray.size()); }
    // An index outside the entries raises CInvalidArgException.
    const SHOOTPAR_DQTT* GetData(int index) const;
    // Removes the entries; the header stays.
    void Clear() { m_DataArray.clear(); }

    // Removes the first entry of that well only.
    void DeleteWellData(const char* wellName) override;
    // ShootParDQTT.cfg. Reading appends the file's entries of wells the database lists (all of
    // them when there is no database to ask) to those already held, without merging.
    void SaveConFile() override;
    void ReadConFile() override;

private:
    std::vector<std::unique_ptr<SHOOTPAR_DQTT>> m_DataArray;
};
