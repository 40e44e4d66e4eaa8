/*
 * Keeps the standard and compare wells as name arrays, changed one name at a time: an add refuses
 * a duplicate and a delete removes the first copy. The calculation checks the database and the
 * list sizes. It then drives a TrendSurfaceCalculation through three steps (collect the standard
 * wells, interpolate at the compare wells, write back) and stops with a message when either of the
 * first two finds too few wells. Both lists are kept in one settings file as two string lists,
 * filtered on reading by the wells the database knows.
 */
#include "strat/CAutoStratumManager.h"

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "framework/dialog/MessageBox.h"
#include "strat/CAutoStratumDlg.h"
#include "strat/KnownWells.h"
#include "strat/TrendSurfaceCalculation.h"
#include "utility/TextFields.h"
#include "welldb/CWellDataManager.h"

namespace {

constexpr const char* kFileName = "AutoManager.cfg";
constexpr const char* kStandardKey = "m_strarrayStandard";
constexpr const char* kCompareKey = "m_strarrayCompare";
constexpr int kLeastStandardWells = 2;
constexpr const char* kTooFewStandardWells = "至少选择2口标准井";
constexpr const char* kNoCompareWell = "至少选择1口对比井";

void AddUnlessPresent(CStringArray& list, const char* wellName)
{
    if (AfxFindStringInArray(list, wellName) < 0) list.Add(wellName);
}

void DeleteFirst(CStringArray& list, const char* wellName)
{
    const int index = AfxFindStringInArray(list, wellName);
    if (index >= 0) list.RemoveAt(index);
}

// Appends the names of the current value record that the database knows; a count of 0 or less
// adds nothing.
void AppendKnownNames(const CKVMFile& file, const KnownWells& knownWells, CStringArray& list)
{
    // Element 1 holds the count and the names follow from element 2. The first name that cannot be
    // read ends the list, so a count larger than the names present adds only those present.
    int count = 0;
    file.GetRecordElement(1, count);
    for (int i = 0; i < count; ++i) {
        CString name;
        if (!file.GetRecordElement(i + 2, name)) break;
        if (knownWells.Contains(name)) list.Add(name);
    }
}

}  // namespace

int CAutoStratumManager::IsStandard(const char* wellName) const
{
    return AfxFindStringInArray(m_strarrayStandard, wellName) >= 0 ? 1 : 0;
}

int CAutoStratumManager::IsCompare(const char* wellName) const
{
    return AfxFindStringInArray(m_strarrayCompare, wellName) >= 0 ? 1 : 0;
}

void CAutoStratumManager::AddStandard(const char* wellName)
{
    AddUnlessPresent(m_strarrayStandard, wellName);
}

void CAutoStratumManager::AddCompare(const char* wellName) { AddUnlessPresent(m_strarrayCompare, wellName); }

void CAutoStratumManager::AddStandard(const CStringArray& wellNames)
{
    for (const CString& name : wellNames) AddStandard(name);
}

void CAutoStratumManager::AddCompare(const CStringArray& wellNames)
{
    for (const CString& name : wellNames) AddCompare(name);
}

void CAutoStratumManager::DeleteStandard(const char* wellName) { DeleteFirst(m_strarrayStandard, wellName); }

void CAutoStratumManager::DeleteCompare(const char* wellName) { DeleteFirst(m_strarrayCompare, wellName); }

int CAutoStratumManager::SetupAutoStratumDlg()
{
    CAutoStratumDlg dialog(*this);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

void CAutoStratumManager::AutoStratumCalculate()
{
    CORQLogDataManager* root = AfxGetORQLogDataManager();
    CWellDataManager* database = root != nullptr ? root->GetWellDataManager() : nullptr;
    if (database == nullptr) return;
    const int grade = root->GetGradeMax();
    const int strata = database->GetStratumCount(grade);
    if (strata < 1) return;
    // The list sizes are checked before any well is looked up, so a short list is refused without
    // the calculation touching any well.
    if (m_strarrayStandard.GetSize() < kLeastStandardWells) {
        AfxMessageBox(kTooFewStandardWells);
        return;
    }
    if (m_strarrayCompare.IsEmpty()) {
        AfxMessageBox(kNoCompareWell);
        return;
    }
    // The same holds for the wells that can take part: writing back clears each compare well's
    // tops first, so a surface of fewer than two wells would mostly wipe them.
    TrendSurfaceCalculation calculation(*root, grade, strata);
    if (calculation.CollectStandardWells(m_strarrayStandard) < kLeastStandardWells) {
        AfxMessageBox(kTooFewStandardWells);
        return;
    }
    // A result of 0 means no compare well took part, and returning here keeps WriteBack from
    // clearing any compare well's tops.
    if (calculation.Interpolate(m_strarrayCompare) == 0) {
        AfxMessageBox(kNoCompareWell);
        return;
    }
    calculation.WriteBack();
}

void CAutoStratumManager::DeleteWellData(const char* wellName)
{
    // Both lists are cleaned, since a name may stand in each.
    DeleteStandard(wellName);
    DeleteCompare(wellName);
}

void CAutoStratumManager::SaveConFile()
{
    settings::WriteFile(kFileName, nullptr, [this](CKVMFile& file) {
        settings::WriteStringList(file, kStandardKey, m_strarrayStandard);
        settings::WriteStringList(file, kCompareKey, m_strarrayCompare);
    });
}

void CAutoStratumManager::ReadConFile()
{
    // The known wells are gathered once, before the file is read, and every name read is checked
    // against them.
    const KnownWells knownWells(m_pORQLogDataManager);
    settings::ReadFile(kFileName, [this, &knownWells](CKVMFile& file, const CString& key) {
        // Both keys are tested on every record, and the lists are appended to rather than
        // replaced, so reading twice without clearing doubles each name.
        if (key == kStandardKey) AppendKnownNames(file, knownWells, m_strarrayStandard);
        if (key == kCompareKey) AppendKnownNames(file, knownWells, m_strarrayCompare);
        return true;
    });
}
