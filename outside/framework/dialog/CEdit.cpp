#include "framework/dialog/CEdit.h"

bool CEdit::Type(const char* text)
{
    if (!AcceptsInput()) return false;
    SetWindowText(text);
    return true;
}
