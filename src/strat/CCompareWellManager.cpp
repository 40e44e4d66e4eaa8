/*
 * Keeps a vector of COMPAREWELL entries, each under a main well name with its compare wells, its
 * deleted compare wells and a line colour. Every per-main-well call goes through FindEntry, which
 * returns the first entry of that name. For an unknown main well, lookups give 0, an empty string
 * or colour 0. Changes do nothing, except AddCompareData, which creates the entry.
 * DeleteCompareData and DeleteWellData drop an entry whose compare list empties; RemoveCompareData
 * and ClearCompareWell leave it in place.
 */
#include "strat/CCompareWellManager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/SettingsFile.h"
#include "strat/KnownWells.h"

namespace {
constexpr const char* kFileName = "CompareWellData.cfg";
constexpr const char* kEntriesKey = "m_vectorCompareData";
constexpr int kColourLevels = 256;
}  // namespace

COLORREF CCompareWellManager::GetWellColor()
{
    const int red = std::rand() % kColourLevels;
    const int green = std::rand() % kColourLevels;
    const int blue = std::rand() % kColourLevels;
    // Red goes in the low byte, green in the next and blue in the third. For example, 1, 2, 3
    // gives 1 + 512 + 196608 = 197121.
    return static_cast<COLORREF>(red + kColourLevels * green + kColourLevels * kColourLevels * blue);
}

const COMPAREWELL* CCompareWellManager::FindEntry(const char* mainWell) const
{
    const auto found =
        std::find_if(m_vectorCompareData.begin(), m_vectorCompareData.end(),
                     [mainWell](const COMPAREWELL& entry) { return entry.m_strWellName == mainWell; });
    return found == m_vectorCompareData.end() ? nullptr : &*found;
}

COMPAREWELL* CCompareWellManager::FindEntry(const char* mainWell)
{
    // The writable lookup reuses the const search and drops const from its result, which points
    // into this object's own vector.
    return const_cast<COMPAREWELL*>(std::as_const(*this).FindEntry(mainWell));
}

CString CCompareWellManager::GetMainWellName(int index) const
{
    // at() throws std::out_of_range for an index outside the vector, and a negative index is
    // caught too because the cast turns it into a huge value.
    return m_vectorCompareData.at(static_cast<std::size_t>(index)).m_strWellName;
}

int CCompareWellManager::GetCompareWellCount(const char* mainWell) const
{
    const COMPAREWELL* entry = FindEntry(mainWell);
    return entry ? entry->GetCompareWellCount() : 0;
}

CString CCompareWellManager::GetCompareWellName(const char* mainWell, int index) const
{
    const COMPAREWELL* entry = FindEntry(mainWell);
    return entry ? entry->GetCompareWellName(index) : CString();
}

int CCompareWellManager::GetDelCompareWellCount(const char* mainWell) const
{
    const COMPAREWELL* entry = FindEntry(mainWell);
    return entry ? entry->GetDelCompareWellCount() : 0;
}

CString CCompareWellManager::GetDelCompareWellName(const char* mainWell, int index) const
{
    const COMPAREWELL* entry = FindEntry(mainWell);
    return entry ? entry->GetDelCompareWellName(index) : CString();
}

COLORREF CCompareWellManager::GetCompareWellColor(const char* mainWell) const
{
    const COMPAREWELL* entry = FindEntry(mainWell);
    return entry ? entry->m_LineColor : 0;
}

void CCompareWellManager::SetCompareWellColor(const char* mainWell, const COLORREF& colour)
{
    if (COMPAREWELL* entry = FindEntry(mainWell)) entry->m_LineColor = colour;
}

void CCompareWellManager::AddCompareData(const char* mainWell, const char* wellName)
{
    if (COMPAREWELL* entry = FindEntry(mainWell)) {
        entry->AddCompareWell(wellName);
        return;
    }
    COMPAREWELL& entry = m_vectorCompareData.emplace_back();
    entry.m_strWellName = mainWell;
    entry.m_LineColor = GetWellColor();
    entry.m_vectorWells.emplace_back(wellName);
}

void CCompareWellManager::AddDelCompareData(const char* mainWell, const char* wellName)
{
    // No entry is created here: deleted wells are recorded only for a main well that already has
    // an entry.
    if (COMPAREWELL* entry = FindEntry(mainWell)) entry->AddDelCompareWell(wellName);
}

void CCompareWellManager::DeleteCompareData(const char* mainWell, const char* wellName)
{
    COMPAREWELL* entry = FindEntry(mainWell);
    if (entry == nullptr) return;
    entry->DeleteCompareWell(wellName);
    // The position is rebuilt from the pointer's distance to the vector's start, since FindEntry
    // gives a pointer rather than an iterator.
    if (entry->m_vectorWells.empty())
        m_vectorCompareData.erase(m_vectorCompareData.begin() + (entry - m_vectorCompareData.data()));
}

void CCompareWellManager::RemoveCompareData(const char* mainWell, const char* wellName)
{
    if (COMPAREWELL* entry = FindEntry(mainWell)) entry->RemoveCompareWell(wellName);
}

int CCompareWellManager::FindCompareWell(const char* wellName) const
{
    const bool found = std::any_of(
        m_vectorCompareData.begin(), m_vectorCompareData.end(), [wellName](const COMPAREWELL& entry) {
            return entry.m_strWellName == wellName || entry.HasCompareWell(wellName);
        });
    return found ? 1 : 0;
}

int CCompareWellManager::FindCompareWell(const char* mainWell, const char* wellName) const
{
    const COMPAREWELL* entry = FindEntry(mainWell);
    return entry != nullptr && entry->HasCompareWell(wellName) ? 1 : 0;
}

void CCompareWellManager::ClearCompareWell(const char* mainWell)
{
    if (COMPAREWELL* entry = FindEntry(mainWell)) {
        entry->m_vectorWells.clear();
        entry->m_vectorDelWells.clear();
    }
}

// The second pass works on each entry itself rather than on the first entry of its name, so
// that entries a damaged file left with one main well twice are each cleaned.
void CCompareWellManager::DeleteWellData(const char* wellName)
{
    // The well's own entries go first, then the well is taken out of every other compare list.
    // Last, each entry left with no compare well is dropped, such as an entry whose only compare
    // well was this one.
    std::erase_if(m_vectorCompareData,
                  [wellName](const COMPAREWELL& entry) { return entry.m_strWellName == wellName; });
    for (COMPAREWELL& entry : m_vectorCompareData) entry.DeleteCompareWell(wellName);
    std::erase_if(m_vectorCompareData, [](const COMPAREWELL& entry) { return entry.m_vectorWells.empty(); });
}

void CCompareWellManager::SaveConFile()
{
    settings::WriteFile(kFileName, nullptr, [this](CKVMFile& file) {
        // The count goes first, so that reading knows how many objects follow.
        settings::WriteValue(file, kEntriesKey, GetDataCount());
        for (const COMPAREWELL& entry : m_vectorCompareData) entry.SaveConFile(file);
    });
}

void CCompareWellManager::ReadConFile()
{
    const KnownWells knownWells(m_pORQLogDataManager);
    settings::ReadFile(kFileName, [this, &knownWells](CKVMFile& file, const CString& key) {
        if (key != kEntriesKey) return true;
        int count = 0;
        file.GetRecordElement(1, count);
        // A count of 0 keeps the current entries. Any other count replaces them with the file's
        // entries whose main well the database knows, so an entry for a well no longer in the
        // database is dropped on reading.
        if (count == 0) return true;
        m_vectorCompareData.clear();
        settings::ReadObjectList(file, count, [this, &knownWells](CKVMFile& objectFile) {
            COMPAREWELL entry;
            entry.ReadConFile(objectFile);
            if (knownWells.Contains(entry.m_strWellName)) m_vectorCompareData.push_back(entry);
        });
        return true;
    });
}
