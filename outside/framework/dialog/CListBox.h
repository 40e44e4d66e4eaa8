#pragma once

#include <vector>

#include "framework/dialog/CItemListControl.h"

// A list box, sorted or not, with single or multiple selection.
class CListBox : public CItemListControl {
public:
    explicit CListBox(ListOrder order = ListOrder::Insertion, ListSelection selection = ListSelection::Single)
        : CItemListControl(order, selection)
    {
    }

    CString GetText(int index) const { return ItemText(index); }

    // Whether the item is selected (either selection mode).
    bool GetSel(int index) const { return IsItemSelected(index); }
    // Multiple selection: selects or deselects the item, or every item for index -1.
    void SetSel(int index, bool select = true);
    int GetSelCount() const { return static_cast<int>(GetSelItems().size()); }
    // The selected items' indexes, ascending.
    std::vector<int> GetSelItems() const;

    // What a person does: clicks an item, which selects it in a single-selection list and
    // toggles it in a multiple-selection list, and notifies SelChange. False when the list is
    // disabled or its dialog is not open.
    bool ClickItem(int index);
};
