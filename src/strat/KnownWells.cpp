/*
 * Checks well names against the root's well position list, which is fetched once in the
 * constructor. Also reads and writes the name-list record layout that the settings readers share.
 */
#include "strat/KnownWells.h"

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "welldb/CWellDataManager.h"

KnownWells::KnownWells(const CORQLogDataManager* root)
{
    CWellDataManager* database = root != nullptr ? root->GetWellDataManager() : nullptr;
    if (database != nullptr) m_pPositions = database->GetWellPosition();
}

bool KnownWells::Contains(const char* wellName) const
{
    return m_pPositions == nullptr || m_pPositions->FindData(wellName) >= 0;
}

int KnownWells::AppendKnownNames(const CKVMFile& file, std::vector<CString>& names) const
{
    int count = 0;
    file.GetRecordElement(1, count);
    for (int i = 0; i < count; ++i) {
        CString name;
        // The names sit in elements 2 to count + 1, and the first one that cannot be read stops
        // the loop.
        if (!file.GetRecordElement(i + 2, name)) break;
        if (Contains(name)) names.push_back(name);
    }
    // The claimed count is returned even when names were dropped or the list ended early.
    return count;
}

void KnownWells::ReplaceWithKnownNames(const CKVMFile& file, std::vector<CString>& names) const
{
    int count = 0;
    file.GetRecordElement(1, count);
    // The count is checked before clearing, so a zero count leaves names untouched;
    // AppendKnownNames then reads the count again.
    if (count == 0) return;
    names.clear();
    AppendKnownNames(file, names);
}

void WriteWellNames(CKVMFile& file, const char* key, const std::vector<CString>& names)
{
    file.SetRecordNumber(settings::kValueRecord);
    file.AddRecordElement(key);
    file.AddRecordElement(static_cast<int>(names.size()));
    for (const CString& name : names) file.AddRecordElement(name.GetString());
    file.WriteNextRecord();
}
