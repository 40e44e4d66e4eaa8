#include "framework/dialog/CDateTimeCtrl.h"

bool CDateTimeCtrl::PickDate(const COleDateTime& date)
{
    if (!AcceptsInput()) return false;
    SetTime(date);
    return true;
}
