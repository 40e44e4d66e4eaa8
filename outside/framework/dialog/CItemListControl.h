#pragma once

#include <cstdint>
#include <vector>

#include "framework/CString.h"
#include "framework/dialog/CDialogControl.h"

enum class ListOrder {
    Insertion,  // items stay where they were added
    Sorted,     // AddString places items by their text, ignoring the case of ASCII letters
};

enum class ListSelection { Single, Multiple };

// The items of a list box or combo box: texts with a number of the caller's each, and which of
// them are selected. An index outside the items raises CInvalidArgException; so does using the
// single-selection operations on a multiple-selection list.
class CItemListControl : public CDialogControl {
public:
    int GetCount() const { return static_cast<int>(m_items.size()); }

    // Adds text at its sorted place in a sorted list, else at the end; returns its index.
    int AddString(const char* text);
    // Inserts text before index (-1: at the end) whatever the order; returns its index.
    int InsertString(int index, const char* text);
    // Removes the item; returns the number of items left.
    int DeleteString(int index);
    void ResetContent() { m_items.clear(); }

    // The first item after startAfter (-1: from the first item), wrapping round to the start,
    // whose text equals text byte for byte; -1 when there is none.
    int FindStringExact(int startAfter, const char* text) const;

    void SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;

    // Single selection: the selected item, or -1. SetCurSel(-1) clears the selection.
    int GetCurSel() const;
    void SetCurSel(int index);

protected:
    CItemListControl(ListOrder order, ListSelection selection) : m_order(order), m_selection(selection) {}

    ListSelection GetSelectionMode() const { return m_selection; }
    const CString& ItemText(int index) const;
    bool IsItemSelected(int index) const;
    void SelectItem(int index, bool selected);

private:
    struct Item {
        CString text;
        std::uintptr_t data = 0;
        bool selected = false;
    };

    Item& At(int index);
    const Item& At(int index) const;
    void RequireSingleSelection() const;

    ListOrder m_order;
    ListSelection m_selection;
    std::vector<Item> m_items;
};
