#include "framework/dialog/CToolTipCtrl.h"

CString CToolTipCtrl::GetToolText(int controlId) const
{
    const auto found = m_texts.find(controlId);
    return found == m_texts.end() ? CString() : found->second;
}
