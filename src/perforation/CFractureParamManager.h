#pragma once

#include <memory>
#include <vector>

#include "core/CORQLogDataExtend.h"
#include "framework/CString.h"
#include "perforation/CFractureParam.h"

// The fracture values of the project's wells, one object per well as far as asking goes, kept
// in FractureParam.cfg. Well names are matched exactly.
class CFractureParamManager : public CORQLogDataExtend {
public:
    CFractureParamManager() = default;
    ~CFractureParamManager() override;
    CFractureParamManager(const CFractureParamManager&) = delete;
    CFractureParamManager& operator=(const CFractureParamManager&) = delete;

    // The first object of that well, made empty at the end when there is none; valid until
    // that object is removed.
    CFractureParam* GetFractureParam(const char* wellName);
    // Index of the first object of that well, -1 when absent.
    int FindData(const char* wellName) const;
    // The objects in order, for a host that lists them.
    int GetDataCount() const { return static_cast<int>(m_DataArray.size()); }
    // An index outside the list raises CInvalidArgException.
    const CFractureParam* GetData(int index) const;
    void Clear() { m_DataArray.clear(); }

    // The host's current well; the library neither uses nor stores it.
    void SetWellName(const char* wellName) { m_strWellName = wellName; }
    CString GetWellName() const { return m_strWellName; }

    // Removes the first object of that well only.
    void DeleteWellData(const char* wellName) override;
    // FractureParam.cfg. Reading appends the file's objects of wells the database lists (all of
    // them when there is no database to ask) to those already held, without merging.
    void SaveConFile() override;
    void ReadConFile() override;

private:
    std::vector<std::unique_ptr<CFractureParam>> m_DataArray;
    CString m_strWellName;
};
