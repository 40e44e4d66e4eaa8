#include "framework/dialog/CListBox.h"

#include "framework/CInvalidArgException.h"

void CListBox::SetSel(int index, bool select)
{
    if (GetSelectionMode() != ListSelection::Multiple) AfxThrowInvalidArgException();
    if (index != -1) {
        SelectItem(index, select);
        return;
    }
    for (int item = 0; item < GetCount(); ++item) SelectItem(item, select);
}

std::vector<int> CListBox::GetSelItems() const
{
    std::vector<int> selected;
    for (int item = 0; item < GetCount(); ++item) {
        if (IsItemSelected(item)) selected.push_back(item);
    }
    return selected;
}

bool CListBox::ClickItem(int index)
{
    if (index < 0 || index >= GetCount()) AfxThrowInvalidArgException();
    if (!AcceptsInput()) return false;
    if (GetSelectionMode() == ListSelection::Single) {
        SetCurSel(index);
    } else {
        SelectItem(index, !IsItemSelected(index));
    }
    NotifyParent(ControlEvent::SelChange);
    return true;
}
