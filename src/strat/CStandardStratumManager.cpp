/*
 * Keeps the standard strata of every well in one vector and looks entries up by exact name through
 * FindEntry, which every lookup, edit and delete uses. GetWellStandardStratum makes a missing
 * entry on demand, and AddWellStandardStratum builds on it, while SetWellStandardStratum only
 * changes entries that already exist. Saving writes the entry count and then each entry as a
 * nested object. Reading clears the list only after the file states a non-zero count, then keeps
 * the entries whose well KnownWells accepts.
 */
#include "strat/CStandardStratumManager.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "strat/KnownWells.h"

namespace {
constexpr const char* kFileName = "StandardStratum.cfg";
constexpr const char* kEntriesKey = "m_vectorStandardStratum";
}  // namespace

// This is a linear scan that returns the first match, so with duplicate names the later entries
// are never edited or deleted.
std::vector<CWellStandardStratum>::iterator CStandardStratumManager::FindEntry(const char* wellName)
{
    return std::find_if(
        m_vectorStandardStratum.begin(), m_vectorStandardStratum.end(),
        [wellName](const CWellStandardStratum& entry) { return entry.GetWellName() == wellName; });
}

CWellStandardStratum* CStandardStratumManager::GetWellStandardStratum(const char* wellName)
{
    const auto found = FindEntry(wellName);
    if (found != m_vectorStandardStratum.end()) return &*found;
    // emplace_back may reallocate the vector, so pointers to entries handed out earlier become
    // invalid.
    CWellStandardStratum& entry = m_vectorStandardStratum.emplace_back();
    entry.SetWellName(wellName);
    return &entry;
}

void CStandardStratumManager::SetWellStandardStratum(const char* wellName, const CWellStandardStratum& source)
{
    const auto found = FindEntry(wellName);
    if (found == m_vectorStandardStratum.end()) return;
    std::vector<STDSTRATUM> strata;
    // The strata are copied out before anything is written, so the result is the same even when
    // source is the found entry itself.
    source.GetWellStratum(strata);
    found->SetWellName(source.GetWellName());
    found->SetWellStratum(strata);
}

void CStandardStratumManager::AddWellStandardStratum(const char* wellName, const CWellStandardStratum& source)
{
    std::vector<STDSTRATUM> strata;
    source.GetWellStratum(strata);
    GetWellStandardStratum(wellName)->SetWellStratum(strata);
}

void CStandardStratumManager::ClearWellStandardStratum(const char* wellName)
{
    const auto found = FindEntry(wellName);
    if (found != m_vectorStandardStratum.end()) found->Clear();
}

void CStandardStratumManager::DeleteWellData(const char* wellName)
{
    const auto found = FindEntry(wellName);
    if (found != m_vectorStandardStratum.end()) m_vectorStandardStratum.erase(found);
}

void CStandardStratumManager::SaveConFile()
{
    settings::WriteFile(kFileName, nullptr, [this](CKVMFile& file) {
        settings::WriteValue(file, kEntriesKey, static_cast<int>(m_vectorStandardStratum.size()));
        for (const CWellStandardStratum& entry : m_vectorStandardStratum) entry.SaveConFile(file);
    });
}

void CStandardStratumManager::ReadConFile()
{
    // The position list is looked up once, so every entry read is checked against the same list.
    const KnownWells knownWells(m_pORQLogDataManager);
    settings::ReadFile(kFileName, [this, &knownWells](CKVMFile& file, const CString& key) {
        // Records under any other key are ignored here.
        if (key != kEntriesKey) return true;
        int count = 0;
        file.GetRecordElement(1, count);
        if (count == 0) return true;
        m_vectorStandardStratum.clear();
        settings::ReadObjectList(file, count, [this, &knownWells](CKVMFile& objectFile) {
            CWellStandardStratum entry;
            entry.ReadConFile(objectFile);
            // The well name is known only after the whole object has been read, so the check comes
            // after ReadConFile.
            if (knownWells.Contains(entry.GetWellName())) m_vectorStandardStratum.push_back(entry);
        });
        return true;
    });
}
