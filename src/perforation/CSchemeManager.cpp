#include "perforation/CSchemeManager.h"

#include "core/SettingsFile.h"
#include "recordfile/CKVMFile.h"

CStringArray CSchemeManager::m_strarrayFinish;
CStringArray CSchemeManager::m_strarrayShootType;
CStringArray CSchemeManager::m_strarrayRemark;
CStringArray CSchemeManager::m_strarrayRequest;
CStringArray CSchemeManager::m_strarrayType;

namespace {

struct TextMember {
    const char* key;
    CString CSchemeManager::*member;
};

// The fifteen texts in the order the file holds them; the sand type follows them.
constexpr TextMember kTextMembers[] = {
    {"m_strWellName", &CSchemeManager::m_strWellName},
    {"m_strWellNameOther", &CSchemeManager::m_strWellNameOther},
    {"m_strType", &CSchemeManager::m_strType},
    {"m_strFinish", &CSchemeManager::m_strFinish},
    {"m_strShootType", &CSchemeManager::m_strShootType},
    {"m_strRequest", &CSchemeManager::m_strRequest},
    {"m_strRemark", &CSchemeManager::m_strRemark},
    {"m_strWater", &CSchemeManager::m_strWater},
    {"m_strOil", &CSchemeManager::m_strOil},
    {"m_strDistance", &CSchemeManager::m_strDistance},
    {"m_strDepth", &CSchemeManager::m_strDepth},
    {"m_strWorker", &CSchemeManager::m_strWorker},
    {"m_strWorkDate", &CSchemeManager::m_strWorkDate},
    {"m_strChecker", &CSchemeManager::m_strChecker},
    {"m_strBoss", &CSchemeManager::m_strBoss},
};

constexpr const char* kSandTypeKey = "m_iSandType";

}  // namespace

std::array<std::pair<const char*, CStringArray*>, 5> CSchemeManager::ClassWideLists()
{
    return {{
        {"m_strarrayFinish", &m_strarrayFinish},
        {"m_strarrayShootType", &m_strarrayShootType},
        {"m_strarrayRemark", &m_strarrayRemark},
        {"m_strarrayRequest", &m_strarrayRequest},
        {"m_strarrayType", &m_strarrayType},
    }};
}

void CSchemeManager::SetArrayFinish(const CStringArray& list) { m_strarrayFinish.Copy(list); }
void CSchemeManager::GetArrayFinish(CStringArray& list) { list.Copy(m_strarrayFinish); }
void CSchemeManager::SetArrayShootType(const CStringArray& list) { m_strarrayShootType.Copy(list); }
void CSchemeManager::GetArrayShootType(CStringArray& list) { list.Copy(m_strarrayShootType); }
void CSchemeManager::SetArrayRemark(const CStringArray& list) { m_strarrayRemark.Copy(list); }
void CSchemeManager::GetArrayRemark(CStringArray& list) { list.Copy(m_strarrayRemark); }
void CSchemeManager::SetArrayRequest(const CStringArray& list) { m_strarrayRequest.Copy(list); }
void CSchemeManager::GetArrayRequest(CStringArray& list) { list.Copy(m_strarrayRequest); }
void CSchemeManager::SetArrayType(const CStringArray& list) { m_strarrayType.Copy(list); }
void CSchemeManager::GetArrayType(CStringArray& list) { list.Copy(m_strarrayType); }

void CSchemeManager::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file);
    for (const TextMember& text : kTextMembers) {
        settings::WriteValue(file, text.key, (this->*text.member).GetString());
    }
    settings::WriteValue(file, kSandTypeKey, m_iSandType);
    for (const auto& [key, list] : ClassWideLists()) settings::WriteStringList(file, key, *list);
    settings::WriteEnd(file);
}

void CSchemeManager::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& f, const CString& key) {
        for (const TextMember& text : kTextMembers) {
            if (key == text.key) {
                f.GetRecordElement(1, this->*text.member);
                return true;
            }
        }
        if (key == kSandTypeKey) {
            f.GetRecordElement(1, m_iSandType);
            return true;
        }
        for (const auto& [listKey, list] : ClassWideLists()) {
            if (key == listKey) {
                list->RemoveAll();
                settings::ReadStringList(f, *list);
                return true;
            }
        }
        return true;
    });
}
