#include "framework/dialog/CButton.h"

bool CButton::Click()
{
    if (!AcceptsInput()) return false;
    OnClicked();
    NotifyParent(ControlEvent::Clicked);
    return true;
}
