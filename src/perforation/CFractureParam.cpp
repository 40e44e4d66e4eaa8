#include "perforation/CFractureParam.h"

#include <algorithm>
#include <limits>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"

namespace {
constexpr const char* kWellNameKey = "m_strWellName";
constexpr const char* kRecordsKey = "m_vectorFracture";
}  // namespace

const FRACTUREPARAM* CFractureParam::GetData(int index) const
{
    if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
    return &m_vectorFracture[static_cast<std::size_t>(index)];
}

int CFractureParam::FindData(const char* layerName) const
{
    const auto found =
        std::find_if(m_vectorFracture.begin(), m_vectorFracture.end(),
                     [layerName](const FRACTUREPARAM& record) { return record.IsLayer(layerName); });
    return found == m_vectorFracture.end() ? -1 : static_cast<int>(found - m_vectorFracture.begin());
}

float CFractureParam::GetSand(const char* layerName) const
{
    const int index = FindData(layerName);
    return index < 0 ? std::numeric_limits<float>::max()
                     : m_vectorFracture[static_cast<std::size_t>(index)].m_fSand;
}

float CFractureParam::GetSlot(const char* layerName) const
{
    const int index = FindData(layerName);
    return index < 0 ? std::numeric_limits<float>::max()
                     : m_vectorFracture[static_cast<std::size_t>(index)].m_fSlot;
}

void CFractureParam::AddData(const FRACTUREPARAM& record)
{
    if (FindData(record.GetLayerName()) < 0) m_vectorFracture.push_back(record);
}

void CFractureParam::SetData(int index, const FRACTUREPARAM& record)
{
    if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
    m_vectorFracture[static_cast<std::size_t>(index)] = record;
}

void CFractureParam::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file);
    settings::WriteValue(file, kWellNameKey, m_strWellName.GetString());
    file.SetRecordNumber(settings::kValueRecord);
    file.AddRecordElement(kRecordsKey);
    file.AddRecordElement(GetDataCount());
    for (const FRACTUREPARAM& record : m_vectorFracture) {
        const auto bytes = record.ToBytes();
        file.AddRecordElement(bytes.data(), bytes.size());
    }
    file.WriteNextRecord();
    settings::WriteEnd(file);
}

void CFractureParam::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& objectFile, const CString& key) {
        if (key == kWellNameKey)
            objectFile.GetRecordElement(1, m_strWellName);
        else if (key == kRecordsKey)
            ReadRecords(objectFile);
        return true;
    });
}

void CFractureParam::ReadRecords(const CKVMFile& file)
{
    int count = 0;
    file.GetRecordElement(1, count);
    m_vectorFracture.clear();
    // One scratch record for the whole list: a block shorter than a record keeps the rest of
    // the record before it. The list ends at the first missing block, whatever the count says.
    FRACTUREPARAM scratch;
    for (int i = 0; i < count; ++i) {
        unsigned char* data = nullptr;
        std::uint64_t length = 0;
        if (!file.GetRecordElement(i + 2, data, length)) break;
        scratch.OverlayBytes(data, static_cast<std::size_t>(length));
        m_vectorFracture.push_back(scratch);
    }
}
