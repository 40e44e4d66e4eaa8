#pragma once

#include <cstdint>

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellDataList.h"
#include "welldb/CWellNameIndex.h"
#include "welldb/WellValues.h"

// One well of the project: its name, map position, elevation and the four fluid-contact depths
// (in this order in the record: gas bottom, oil top, oil bottom, water top).
struct WELLPOSITION {
    CWellNameText m_strName;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
    double m_dGasBottom = WELL_NO_VALUE;
    double m_dOilTop = WELL_NO_VALUE;
    double m_dOilBottom = WELL_NO_VALUE;
    double m_dWaterTop = WELL_NO_VALUE;

    CString GetName() const { return m_strName.Get(); }
    void SetName(const char* name) { m_strName.Set(name); }
};

// The project's wells in project order. A well name appears at most once; names are found
// through an index, so a load that looks each row's well up stays linear in the field's size.
// A listed well's name is the key of that index: records reached through GetData or GetDataBuf
// may change any field but the name, which changes only by deleting and adding the well.
class CWellPosition : public CWellRecordList<WELLPOSITION> {
public:
    using CWellRecordList::GetData;

    void ClearData() override;

    // Adds a well; a record whose name is already listed replaces that well's record (its place
    // in the order stays). Returns the well's index, or -1 for a record without name.
    int AddData(const WELLPOSITION& record);
    // Removes the well of that name; nothing when absent.
    void DeleteData(const char* wellName);

    // Index of the well, -1 when absent.
    int FindData(const char* wellName) const;
    // The well's record, null when absent.
    WELLPOSITION* GetData(const char* wellName);

    // Changes whenever the set of listed names may have changed (a well added or deleted, the
    // list cleared), and never repeats, not even in another table built at the same address: a
    // reader that remembers it can tell at once that the wells are still those it last saw.
    std::uint64_t GetNameStamp() const { return m_nameStamp; }

    // An index outside the list raises CInvalidArgException.
    CString GetName(int index) const { return GetData(index)->GetName(); }
    double GetX(int index) const { return GetData(index)->m_dX; }
    double GetY(int index) const { return GetData(index)->m_dY; }
    double GetZ(int index) const { return GetData(index)->m_dZ; }

private:
    void RenewNameStamp();

    CWellNameIndex m_nameIndex;
    std::uint64_t m_nameStamp = 0;
};
