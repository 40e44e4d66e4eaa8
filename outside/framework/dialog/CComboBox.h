#pragma once

#include "framework/dialog/CItemListControl.h"

// A drop-down list: a person picks one of its items and types nothing.
class CComboBox : public CItemListControl {
public:
    explicit CComboBox(ListOrder order = ListOrder::Insertion)
        : CItemListControl(order, ListSelection::Single)
    {
    }

    CString GetLBText(int index) const { return ItemText(index); }

    // What a person does: picks an item, which notifies SelChange. False when the box is
    // disabled or its dialog is not open.
    bool PickItem(int index);
};
