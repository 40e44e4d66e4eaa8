#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/CORQLogDataExtend.h"
#include "perforation/WELLAUDITING.h"

// The wells' auditing records and six whole numbers of the host's, kept only in memory for as
// long as the library runs. Well names are matched exactly.
class CWellAuditingManager : public CORQLogDataExtend {
public:
    CWellAuditingManager() = default;
    ~CWellAuditingManager() override;
    CWellAuditingManager(const CWellAuditingManager&) = delete;
    CWellAuditingManager& operator=(const CWellAuditingManager&) = delete;

    // The host's six values; Clear and Initialize set them to 0.
    std::array<int, 6> m_iValues{};

    // Index of the first record of that well, -1 when absent.
    int FindData(const char* wellName) const;
    // The first record of that well, made at the end when there is none; valid until that
    // record is removed.
    WELLAUDITING* GetWellAuditing(const char* wellName);
    int GetDataCount() const { return static_cast<int>(m_DataArray.size()); }
    // Removes every record and zeroes the values.
    void Clear();
    // Zeroes the values; the records stay.
    void Initialize() { m_iValues.fill(0); }

    // Removes the first record of that well.
    void DeleteWellData(const char* wellName) override;
    // The records are not stored: both do nothing.
    void SaveConFile() override {}
    void ReadConFile() override {}

private:
    std::vector<std::unique_ptr<WELLAUDITING>> m_DataArray;
};
