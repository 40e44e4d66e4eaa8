#pragma once

#include "framework/CString.h"

// One well's auditing record: the well name, five texts whose meaning lies with the host, and
// whether the host changed the record.
struct WELLAUDITING {
    CString m_strWellName;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;

    void SetModifyFlag(int modify) { m_bModify = modify; }
    int GetModifyFlag() const { return m_bModify; }

private:
    int m_bModify = 0;
};
