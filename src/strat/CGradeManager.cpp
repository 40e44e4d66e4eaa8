#include "strat/CGradeManager.h"

#include "core/SettingsFile.h"
#include "framework/dialog/DialogIds.h"
#include "strat/CGradeSetDlg.h"
#include "welldb/CWellDataManager.h"

namespace {

constexpr const char* kFileName = "GradeManager.cfg";
constexpr const char* kBeginText = "GradeManager";
constexpr const char* kGradesKey = "m_mapitpGrade";

// Each entry is stored as three elements after the count: key, unit kind, level text.
constexpr int kElementsPerEntry = 3;

}  // namespace

CGradeManager::CGradeManager() { Initialize(); }

void CGradeManager::Initialize()
{
    m_mapitpGrade[0] = {"油组", "一级"};
    m_mapitpGrade[1] = {"小层", "二级"};
    m_mapitpGrade[2] = {"单元", "三级"};
}

void CGradeManager::Clear() { m_mapitpGrade.clear(); }

int CGradeManager::GetDataCount() const { return static_cast<int>(m_mapitpGrade.size()); }

std::pair<CString, CString> CGradeManager::GetData(int key) const
{
    const auto found = m_mapitpGrade.find(key);
    return found == m_mapitpGrade.end() ? std::pair<CString, CString>() : found->second;
}

const std::pair<CString, CString>* CGradeManager::FindUnitKind(const char* unitKind) const
{
    if (unitKind == nullptr) return nullptr;
    for (const auto& [key, entry] : m_mapitpGrade) {
        if (entry.first == unitKind) return &entry;
    }
    return nullptr;
}

CString CGradeManager::GetGradeName(const char* unitKind) const
{
    const std::pair<CString, CString>* entry = FindUnitKind(unitKind);
    return entry ? entry->second : CString();
}

int CGradeManager::GetGrade(const char* unitKind) const
{
    const std::pair<CString, CString>* entry = FindUnitKind(unitKind);
    return entry ? CWellDataManager::ConvertStratumTypeToStratumGrade(entry->second) : -1;
}

void CGradeManager::SaveConFile() const
{
    settings::WriteFile(kFileName, kBeginText, [this](CKVMFile& file) {
        file.SetRecordNumber(settings::kValueRecord);
        file.AddRecordElement(kGradesKey);
        file.AddRecordElement(GetDataCount());
        for (const auto& [key, entry] : m_mapitpGrade) {
            file.AddRecordElement(key);
            file.AddRecordElement(entry.first.GetString());
            file.AddRecordElement(entry.second.GetString());
        }
        file.WriteNextRecord();
    });
}

void CGradeManager::ReadConFile()
{
    settings::ReadFile(kFileName, [this](CKVMFile& file, const CString& key) {
        if (key != kGradesKey) return true;
        int count = 0;
        file.GetRecordElement(1, count);
        // A file that lists no entries ends the reading; the map keeps what it has.
        if (count < 1) return false;
        // The claimed count may exceed what the record holds: the entries end at the first
        // incomplete one.
        for (int i = 0; i < count; ++i) {
            const int first = 2 + kElementsPerEntry * i;
            int gradeKey = 0;
            CString unitKind;
            CString level;
            if (!file.GetRecordElement(first, gradeKey) || !file.GetRecordElement(first + 1, unitKind) ||
                !file.GetRecordElement(first + 2, level)) {
                break;
            }
            m_mapitpGrade[gradeKey] = {unitKind, level};
        }
        return true;
    });
}

int CGradeManager::SetupGradeDialog()
{
    CGradeSetDlg dialog(*this);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
