/*
 * Saves and reads one DQTT entry as a nested settings object. A single key-to-member table serves
 * both directions, so the keys written are the keys looked for.
 */
#include "perforation/SHOOTPAR_DQTT.h"

#include <array>
#include <utility>

#include "core/SettingsFile.h"

namespace {

constexpr std::array<std::pair<const char*, CString SHOOTPAR_DQTT::*>, 10> kFields{
    {{"m_strWellName", &SHOOTPAR_DQTT::m_strWellName},
     {"m_strType", &SHOOTPAR_DQTT::m_strType},
     {"m_strModel1", &SHOOTPAR_DQTT::m_strModel1},
     {"m_strModel2", &SHOOTPAR_DQTT::m_strModel2},
     {"m_strModel3", &SHOOTPAR_DQTT::m_strModel3},
     {"m_strProtect", &SHOOTPAR_DQTT::m_strProtect},
     {"m_strPress1", &SHOOTPAR_DQTT::m_strPress1},
     {"m_strPress2", &SHOOTPAR_DQTT::m_strPress2},
     {"m_strHeight", &SHOOTPAR_DQTT::m_strHeight},
     {"m_strOilGas", &SHOOTPAR_DQTT::m_strOilGas}}};

}  // namespace

void SHOOTPAR_DQTT::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file);
    for (const auto& [key, field] : kFields) settings::WriteValue(file, key, (this->*field).GetString());
    settings::WriteEnd(file);
}

void SHOOTPAR_DQTT::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& objectFile, const CString& key) {
        // The first table entry with that key takes the value; an unknown key is skipped, and
        // reading continues because the callback returns true.
        for (const auto& [fieldKey, field] : kFields) {
            if (key == fieldKey) {
                objectFile.GetRecordElement(1, this->*field);
                break;
            }
        }
        return true;
    });
}
