#include "perforation/CShootParDQTTManager.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"
#include "strat/KnownWells.h"

namespace {

constexpr const char* kFileName = "ShootParDQTT.cfg";
constexpr const char* kEntriesKey = "m_DataArray";
constexpr const char* kDateFlagKey = "m_bDate";

constexpr std::pair<const char*, CString CShootParDQTTManager::*> kHeaderTexts[] = {
    {"m_strDesigner", &CShootParDQTTManager::m_strDesigner},
    {"m_strCheckPerson", &CShootParDQTTManager::m_strCheckPerson},
    {"m_strPassPerson", &CShootParDQTTManager::m_strPassPerson},
    {"m_strOilField", &CShootParDQTTManager::m_strOilField},
    {"m_strDate", &CShootParDQTTManager::m_strDate}};

}  // namespace

CShootParDQTTManager::~CShootParDQTTManager() = default;

int CShootParDQTTManager::FindData(const char* wellName) const
{
    const auto found = std::find_if(m_DataArray.begin(), m_DataArray.end(), [wellName](const auto& entry) {
        return entry->m_strWellName == wellName;
    });
    return found == m_DataArray.end() ? -1 : static_cast<int>(found - m_DataArray.begin());
}

SHOOTPAR_DQTT* CShootParDQTTManager::GetShootPar(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) return m_DataArray[static_cast<std::size_t>(index)].get();
    auto& entry = m_DataArray.emplace_back(std::make_unique<SHOOTPAR_DQTT>());
    entry->m_strWellName = wellName;
    return entry.get();
}

const SHOOTPAR_DQTT* CShootParDQTTManager::GetData(int index) const
{
    if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
    return m_DataArray[static_cast<std::size_t>(index)].get();
}

void CShootParDQTTManager::DeleteWellData(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) m_DataArray.erase(m_DataArray.begin() + index);
}

void CShootParDQTTManager::SaveConFile()
{
    settings::WriteFile(kFileName, nullptr, [this](CKVMFile& file) {
        for (const auto& [key, member] : kHeaderTexts)
            settings::WriteValue(file, key, (this->*member).GetString());
        settings::WriteValue(file, kDateFlagKey, m_bDate);
        settings::WriteValue(file, kEntriesKey, GetDataCount());
        for (const auto& entry : m_DataArray) entry->SaveConFile(file);
    });
}

void CShootParDQTTManager::ReadConFile()
{
    const KnownWells knownWells(m_pORQLogDataManager);
    settings::ReadFile(kFileName, [this, &knownWells](CKVMFile& file, const CString& key) {
        if (key == kDateFlagKey) {
            file.GetRecordElement(1, m_bDate);
            return true;
        }
        for (const auto& [headerKey, member] : kHeaderTexts) {
            if (key == headerKey) {
                file.GetRecordElement(1, this->*member);
                return true;
            }
        }
        if (key != kEntriesKey) return true;
        int count = 0;
        file.GetRecordElement(1, count);
        settings::ReadObjectList(file, count, [this, &knownWells](CKVMFile& objectFile) {
            auto entry = std::make_unique<SHOOTPAR_DQTT>();
            entry->ReadConFile(objectFile);
            if (knownWells.Contains(entry->m_strWellName)) m_DataArray.push_back(std::move(entry));
        });
        return true;
    });
}
