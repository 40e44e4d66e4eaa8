#include "welldata/CORQLogWellPosition.h"

#include "welldb/CWellPosition.h"

int CORQLogWellPosition::GetDataCount() const
{
    return m_pWellPosition ? m_pWellPosition->GetDataCount() : 0;
}

CString CORQLogWellPosition::GetName(int index) const
{
    return m_pWellPosition ? m_pWellPosition->GetName(index) : CString();
}

double CORQLogWellPosition::GetX(int index) const
{
    return m_pWellPosition ? m_pWellPosition->GetX(index) : 0.0;
}

double CORQLogWellPosition::GetY(int index) const
{
    return m_pWellPosition ? m_pWellPosition->GetY(index) : 0.0;
}

double CORQLogWellPosition::GetZ(int index) const
{
    return m_pWellPosition ? m_pWellPosition->GetZ(index) : 0.0;
}

int CORQLogWellPosition::FindData(const char* wellName) const
{
    if (!m_pWellPosition) return -1;
    const int index = m_pWellPosition->FindData(wellName);
    return index >= 0 ? index : -1;
}
