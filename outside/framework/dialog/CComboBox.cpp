#include "framework/dialog/CComboBox.h"

#include "framework/CInvalidArgException.h"

bool CComboBox::PickItem(int index)
{
    if (index < 0 || index >= GetCount()) AfxThrowInvalidArgException();
    if (!AcceptsInput()) return false;
    SetCurSel(index);
    NotifyParent(ControlEvent::SelChange);
    return true;
}
