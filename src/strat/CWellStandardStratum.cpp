#include "strat/CWellStandardStratum.h"

#include <algorithm>
#include <utility>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"

void CWellStandardStratum::SetWellStratum(const std::vector<STDSTRATUM>& strata)
{
    m_vectorWellStdStratum = strata;
    Sort();
}

void CWellStandardStratum::GetWellStratum(std::vector<STDSTRATUM>& strata) const
{
    strata = m_vectorWellStdStratum;
}

void CWellStandardStratum::AddWellStratum(const STDSTRATUM& stratum)
{
    if (FindStratumByID(stratum.m_iStratumID) >= 0) return;
    m_vectorWellStdStratum.push_back(stratum);
    Sort();
}

void CWellStandardStratum::SetWellStratum(int id, const STDSTRATUM& stratum)
{
    const int index = FindStratumByID(id);
    if (index >= 0) m_vectorWellStdStratum[static_cast<std::size_t>(index)] = stratum;
}

int CWellStandardStratum::FindStratumByDepth(double depth) const
{
    for (std::size_t i = 0; i < m_vectorWellStdStratum.size(); ++i) {
        const STDSTRATUM& stratum = m_vectorWellStdStratum[i];
        if (depth > stratum.m_dTopDepth + stratum.m_dThick) continue;
        return depth >= stratum.m_dTopDepth ? static_cast<int>(i) : -1;
    }
    return -1;
}

int CWellStandardStratum::FindStratumByID(int id) const
{
    const auto found = std::find_if(m_vectorWellStdStratum.begin(), m_vectorWellStdStratum.end(),
                                    [id](const STDSTRATUM& stratum) { return stratum.m_iStratumID == id; });
    return found == m_vectorWellStdStratum.end() ? -1
                                                 : static_cast<int>(found - m_vectorWellStdStratum.begin());
}

void CWellStandardStratum::DeleteWellStratum(int id)
{
    const int index = FindStratumByID(id);
    if (index < 0) return;
    m_vectorWellStdStratum.erase(m_vectorWellStdStratum.begin() + index);
    for (STDSTRATUM& stratum : m_vectorWellStdStratum) {
        if (stratum.m_iStratumID > id) --stratum.m_iStratumID;
    }
}

// Tops within 0.1 of each other are equivalent, and that is not transitive (1000.00, 1000.08
// and 1000.16), nor is a missing (NaN) top ordered at all. Library sorts need a strict weak
// order and may run past the list without one; insertion sort only ever compares neighbours
// and stays within the list, and the lists are a few dozen strata long.
void CWellStandardStratum::Sort()
{
    auto& strata = m_vectorWellStdStratum;
    for (std::size_t i = 1; i < strata.size(); ++i) {
        STDSTRATUM moving = strata[i];
        std::size_t place = i;
        while (place > 0 && moving < strata[place - 1]) {
            strata[place] = strata[place - 1];
            --place;
        }
        strata[place] = moving;
    }
}

STDSTRATUM* CWellStandardStratum::GetWellStratum(int index)
{
    return const_cast<STDSTRATUM*>(std::as_const(*this).GetWellStratum(index));
}

const STDSTRATUM* CWellStandardStratum::GetWellStratum(int index) const
{
    if (index < 0 || index >= GetWellStratumCount()) AfxThrowInvalidArgException();
    return &m_vectorWellStdStratum[static_cast<std::size_t>(index)];
}

void CWellStandardStratum::SaveConFile(CKVMFile& file) const
{
    settings::WriteBegin(file, "CWellStandardStratum");
    settings::WriteValue(file, "m_strWellName", m_strWellName.GetString());
    settings::WriteValue(file, "m_vectorWellStdStratum", GetWellStratumCount());
    for (const STDSTRATUM& stratum : m_vectorWellStdStratum) stratum.SaveConFile(file);
    settings::WriteEnd(file);
}

void CWellStandardStratum::ReadConFile(CKVMFile& file)
{
    settings::ReadObject(file, [this](CKVMFile& f, const CString& key) {
        if (key == "m_strWellName") {
            f.GetRecordElement(1, m_strWellName);
        } else if (key == "m_vectorWellStdStratum") {
            int count = 0;
            f.GetRecordElement(1, count);
            if (count == 0) return true;
            m_vectorWellStdStratum.clear();
            // One scratch stratum serves every turn, so a stratum stored without some field
            // carries that field of the stratum before it.
            STDSTRATUM scratch;
            settings::ReadObjectList(f, count, [this, &scratch](CKVMFile& objectFile) {
                scratch.ReadConFile(objectFile);
                m_vectorWellStdStratum.push_back(scratch);
            });
        }
        return true;
    });
}
