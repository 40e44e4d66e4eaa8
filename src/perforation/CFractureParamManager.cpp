#include "perforation/CFractureParamManager.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"
#include "strat/KnownWells.h"

namespace {
constexpr const char* kFileName = "FractureParam.cfg";
constexpr const char* kEntriesKey = "m_DataArray";
}  // namespace

CFractureParamManager::~CFractureParamManager() = default;

int CFractureParamManager::FindData(const char* wellName) const
{
    const auto found = std::find_if(m_DataArray.begin(), m_DataArray.end(), [wellName](const auto& entry) {
        return entry->GetWellName() == wellName;
    });
    return found == m_DataArray.end() ? -1 : static_cast<int>(found - m_DataArray.begin());
}

CFractureParam* CFractureParamManager::GetFractureParam(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) return m_DataArray[static_cast<std::size_t>(index)].get();
    auto& entry = m_DataArray.emplace_back(std::make_unique<CFractureParam>());
    entry->SetWellName(wellName);
    return entry.get();
}

const CFractureParam* CFractureParamManager::GetData(int index) const
{
    if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
    return m_DataArray[static_cast<std::size_t>(index)].get();
}

void CFractureParamManager::DeleteWellData(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) m_DataArray.erase(m_DataArray.begin() + index);
}

void CFractureParamManager::SaveConFile()
{
    settings::WriteFile(kFileName, nullptr, [this](CKVMFile& file) {
        settings::WriteValue(file, kEntriesKey, GetDataCount());
        for (const auto& entry : m_DataArray) entry->SaveConFile(file);
    });
}

void CFractureParamManager::ReadConFile()
{
    const KnownWells knownWells(m_pORQLogDataManager);
    settings::ReadFile(kFileName, [this, &knownWells](CKVMFile& file, const CString& key) {
        if (key != kEntriesKey) return true;
        int count = 0;
        file.GetRecordElement(1, count);
        settings::ReadObjectList(file, count, [this, &knownWells](CKVMFile& objectFile) {
            auto entry = std::make_unique<CFractureParam>();
            entry->ReadConFile(objectFile);
            if (knownWells.Contains(entry->GetWellName())) m_DataArray.push_back(std::move(entry));
        });
        return true;
    });
}
