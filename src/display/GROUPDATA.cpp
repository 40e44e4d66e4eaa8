#include "display/GROUPDATA.h"

#include <algorithm>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "strat/KnownWells.h"

int GROUPDATA::IsInGroup(CString wellName) const
{
    return std::find(m_vectorOneGroup.begin(), m_vectorOneGroup.end(), wellName) != m_vectorOneGroup.end()
               ? 1
               : 0;
}

void GROUPDATA::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file);
    settings::WriteValue(file, "m_strGroupName", m_strGroupName.GetString());
    settings::WriteValue(file, "m_strFirstName", m_strFirstName.GetString());
    settings::WriteValue(file, "m_fAngle", m_fAngle);
    settings::WriteValue(file, "m_fWellDistance", m_fWellDistance);
    settings::WriteValue(file, "m_strGroupName", m_strGroupName.GetString());
    WriteWellNames(file, "m_vectorOneGroup", m_vectorOneGroup);
    WriteWellNames(file, "m_vectorOneGroupSel", m_vectorOneGroupSel);
    settings::WriteEnd(file);
}

void GROUPDATA::ReadConFile(CKVMFile& file)
{
    // The entry has no root of its own; it checks names against the registered one.
    const KnownWells knownWells(AfxGetORQLogDataManager());
    settings::ReadObject(file, [this, &knownWells](CKVMFile& f, const CString& key) {
        if (key == "m_strGroupName") {
            f.GetRecordElement(1, m_strGroupName);
        } else if (key == "m_strFirstName") {
            f.GetRecordElement(1, m_strFirstName);
        } else if (key == "m_fAngle") {
            f.GetRecordElement(1, m_fAngle);
        } else if (key == "m_fWellDistance") {
            f.GetRecordElement(1, m_fWellDistance);
        } else if (key == "m_vectorOneGroup") {
            m_vectorOneGroup.clear();
            knownWells.AppendKnownNames(f, m_vectorOneGroup);
        } else if (key == "m_vectorOneGroupSel") {
            m_vectorOneGroupSel.clear();
            knownWells.AppendKnownNames(f, m_vectorOneGroupSel);
        }
        return true;
    });
}
