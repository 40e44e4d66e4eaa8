#include "strat/COMPAREWELL.h"

#include <algorithm>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "strat/ColorRecord.h"
#include "strat/KnownWells.h"

namespace {

bool Contains(const std::vector<CString>& names, const char* name)
{
    return std::find(names.begin(), names.end(), CString(name)) != names.end();
}

void AddOnce(std::vector<CString>& names, const char* name)
{
    if (!Contains(names, name)) names.emplace_back(name);
}

}  // namespace

CString COMPAREWELL::GetCompareWellName(int index) const
{
    return m_vectorWells.at(static_cast<std::size_t>(index));
}

CString COMPAREWELL::GetDelCompareWellName(int index) const
{
    return m_vectorDelWells.at(static_cast<std::size_t>(index));
}

bool COMPAREWELL::HasCompareWell(const char* wellName) const { return Contains(m_vectorWells, wellName); }

void COMPAREWELL::AddCompareWell(const char* wellName) { AddOnce(m_vectorWells, wellName); }

void COMPAREWELL::AddDelCompareWell(const char* wellName) { AddOnce(m_vectorDelWells, wellName); }

void COMPAREWELL::DeleteCompareWell(const char* wellName)
{
    const auto found = std::find(m_vectorWells.begin(), m_vectorWells.end(), CString(wellName));
    if (found != m_vectorWells.end()) m_vectorWells.erase(found);
}

void COMPAREWELL::RemoveCompareWell(const char* wellName)
{
    DeleteCompareWell(wellName);
    AddDelCompareWell(wellName);
}

void COMPAREWELL::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file);
    settings::WriteValue(file, "m_strWellName", m_strWellName.GetString());
    WriteColorValue(file, "m_LineColor", m_LineColor);
    WriteWellNames(file, "m_vectorWells", m_vectorWells);
    WriteWellNames(file, "m_vectorDelWells", m_vectorDelWells);
    settings::WriteEnd(file);
}

void COMPAREWELL::ReadConFile(CKVMFile& file)
{
    // The entry has no root of its own; it checks names against the registered one.
    const KnownWells knownWells(AfxGetORQLogDataManager());
    settings::ReadObject(file, [this, &knownWells](CKVMFile& f, const CString& key) {
        if (key == "m_strWellName")
            f.GetRecordElement(1, m_strWellName);
        else if (key == "m_LineColor")
            ReadColorValue(f, m_LineColor);
        else if (key == "m_vectorWells")
            knownWells.ReplaceWithKnownNames(f, m_vectorWells);
        else if (key == "m_vectorDelWells")
            knownWells.ReplaceWithKnownNames(f, m_vectorDelWells);
        return true;
    });
}
