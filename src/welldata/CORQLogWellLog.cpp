#include "welldata/CORQLogWellLog.h"

#include <string>

#include "welldb/CWellLog.h"

int CORQLogWellLog::GetColumnCount() const { return m_pWellLog ? m_pWellLog->GetColumnCount() : 0; }

CString CORQLogWellLog::GetColumnName(int index) const
{
    return m_pWellLog ? m_pWellLog->GetColumnName(index) : CString();
}

CORQLogWellLogColumn* CORQLogWellLog::ShowColumn(CWellLogColumn* column)
{
    m_wellLogColumn.SetWellLogColumn(column);
    return &m_wellLogColumn;
}

CORQLogWellLogColumn* CORQLogWellLog::GetWellLogColumn(int index)
{
    return ShowColumn(m_pWellLog ? m_pWellLog->GetColumn(index) : nullptr);
}

CORQLogWellLogColumn* CORQLogWellLog::GetWellLogColumnByName(const char* name)
{
    return ShowColumn(m_pWellLog ? m_pWellLog->GetColumn(name) : nullptr);
}

CORQLogWellLogColumn* CORQLogWellLog::GetWellLogColumnByType(const char* type)
{
    return ShowColumn(m_pWellLog ? m_pWellLog->GetColumnByType(type) : nullptr);
}

int CORQLogWellLog::HasThisCurve(const char* name) const
{
    return m_pWellLog && m_pWellLog->GetColumn(name) ? 1 : 0;
}

int CORQLogWellLog::IsInAllCurveName(const char* name) const
{
    if (!m_pWellLog || name == nullptr) return 0;
    for (int i = 0; i < m_pWellLog->GetColumnCount(); ++i) {
        if (m_pWellLog->GetColumn(i)->GetHead().CompareNoCase(name) == 0) return 1;
    }
    return 0;
}

CString CORQLogWellLog::GetCurveValue(int index) const
{
    const CWellLogColumn* column = m_pWellLog ? m_pWellLog->GetColumn(index) : nullptr;
    if (!column) return CString();
    std::string text;
    for (int i = 0; i < column->GetDataCount(); ++i) {
        CString value;
        value.Format("%.4f~", column->GetValue(i));
        text += value.str();
    }
    return CString(std::move(text));
}
