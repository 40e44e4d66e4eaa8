/*
 * Saves a depth point as an unnamed nested object of two value records and reads it back by key,
 * ignoring keys it does not know.
 */
#include "strat/DEPTHPOINT.h"

#include "core/SettingsFile.h"

void DEPTHPOINT::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file);
    settings::WriteValue(file, "m_dDepth", m_dDepth);
    settings::WriteValue(file, "m_strType", m_strType.c_str());
    settings::WriteEnd(file);
}

void DEPTHPOINT::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& f, const CString& key) {
        if (key == "m_dDepth") {
            f.GetRecordElement(1, m_dDepth);
        } else if (key == "m_strType") {
            CString type;
            // A type record that cannot be read leaves the old text in place.
            if (f.GetRecordElement(1, type)) m_strType.Set(type);
        }
        return true;
    });
}
