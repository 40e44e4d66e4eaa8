/*
 * Writes and reads one DQ9 entry as a nested settings object. One table pairs each key with a
 * pointer to the text member it holds, so saving and reading share one key list. Saving walks the
 * table in two runs around the flag, so the file keeps the struct's field order. Reading matches
 * each key of the object against the flag key and then the table, in whatever order the keys come.
 */
#include "perforation/SHOOTPAR_DQ9.h"

#include <array>
#include <span>
#include <utility>

#include "core/SettingsFile.h"

namespace {

using TextField = std::pair<const char*, CString SHOOTPAR_DQ9::*>;

// The text fields with their keys in file order; the monitoring flag comes after the first eight.
constexpr std::array<TextField, 10> kTextFields{{{"strWellName", &SHOOTPAR_DQ9::strWellName},
                                                 {"strType", &SHOOTPAR_DQ9::strType},
                                                 {"strWeb", &SHOOTPAR_DQ9::strWeb},
                                                 {"strMode", &SHOOTPAR_DQ9::strMode},
                                                 {"strQuality", &SHOOTPAR_DQ9::strQuality},
                                                 {"strLiquid", &SHOOTPAR_DQ9::strLiquid},
                                                 {"strOil", &SHOOTPAR_DQ9::strOil},
                                                 {"strDepth", &SHOOTPAR_DQ9::strDepth},
                                                 {"strRequest", &SHOOTPAR_DQ9::strRequest},
                                                 {"strReMark", &SHOOTPAR_DQ9::strReMark}}};
constexpr std::size_t kTextsBeforeInspect = 8;
constexpr const char* kInspectKey = "bInspect";

}  // namespace

void SHOOTPAR_DQ9::SaveConFile(CKVMFile& file) const
{
    const std::span<const TextField> fields(kTextFields);
    settings::WriteBegin(file);
    // The first eight entries run from strWellName to strDepth; the subspan after them holds
    // strRequest and strReMark.
    for (const auto& [key, field] : fields.first(kTextsBeforeInspect))
        settings::WriteValue(file, key, (this->*field).GetString());
    settings::WriteValue(file, kInspectKey, bInspect);
    for (const auto& [key, field] : fields.subspan(kTextsBeforeInspect))
        settings::WriteValue(file, key, (this->*field).GetString());
    settings::WriteEnd(file);
}

void SHOOTPAR_DQ9::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& objectFile, const CString& key) {
        if (key == kInspectKey) {
            objectFile.GetRecordElement(1, bInspect);
            return true;
        }
        for (const auto& [fieldKey, field] : kTextFields) {
            if (key == fieldKey) {
                // A key found in neither place is passed over, and the callback returns true for
                // every key, so reading goes on to the object's end.
                objectFile.GetRecordElement(1, this->*field);
                break;
            }
        }
        return true;
    });
}
