#pragma once

#include <vector>

#include "framework/CString.h"
#include "perforation/FRACTUREPARAM.h"

class CKVMFile;

// The fracture values of one well, one record per layer as far as adding goes; look-ups take
// the first record of a layer.
class CFractureParam {
public:
    void SetWellName(const char* wellName) { m_strWellName = wellName; }
    CString GetWellName() const { return m_strWellName; }

    int GetDataCount() const { return static_cast<int>(m_vectorFracture.size()); }
    // An index outside the list raises CInvalidArgException.
    const FRACTUREPARAM* GetData(int index) const;
    // Index of the first record of that layer, -1 when none.
    int FindData(const char* layerName) const;
    // The first record's values; the largest float when the layer has no record.
    float GetSand(const char* layerName) const;
    float GetSlot(const char* layerName) const;
    // Appends a copy unless the layer already has a record.
    void AddData(const FRACTUREPARAM& record);
    // Overwrites the record at that index whole, its layer name too. An index outside the list
    // raises CInvalidArgException and leaves the list as it is.
    void SetData(int index, const FRACTUREPARAM& record);
    void Clear() { m_vectorFracture.clear(); }

    // One nested object: begin record, the well name, the records as 16-byte blocks, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads up to the object's end record. The records replace the list as the file holds
    // them, repeated layers included.
    void ReadConFile(CKVMFile& file);

private:
    void ReadRecords(const CKVMFile& file);

    std::vector<FRACTUREPARAM> m_vectorFracture;
    CString m_strWellName;
};
