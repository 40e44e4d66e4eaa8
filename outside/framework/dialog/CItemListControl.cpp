#include "framework/dialog/CItemListControl.h"

#include <algorithm>
#include <utility>

#include "framework/CInvalidArgException.h"

int CItemListControl::AddString(const char* text)
{
    if (m_order == ListOrder::Insertion) return InsertString(-1, text);
    const CString item(text);
    const auto byText = [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; };
    const auto place = std::ranges::upper_bound(m_items, item, byText, &Item::text);
    return static_cast<int>(m_items.insert(place, Item{item}) - m_items.begin());
}

int CItemListControl::InsertString(int index, const char* text)
{
    if (index == -1) index = GetCount();
    if (index < 0 || index > GetCount()) AfxThrowInvalidArgException();
    m_items.insert(m_items.begin() + index, Item{CString(text)});
    return index;
}

int CItemListControl::DeleteString(int index)
{
    At(index);
    m_items.erase(m_items.begin() + index);
    return GetCount();
}

int CItemListControl::FindStringExact(int startAfter, const char* text) const
{
    if (startAfter < -1 || startAfter >= GetCount()) AfxThrowInvalidArgException();
    for (int step = 1; step <= GetCount(); ++step) {
        const int index = (startAfter + step) % GetCount();
        if (At(index).text == text) return index;
    }
    return -1;
}

void CItemListControl::SetItemData(int index, std::uintptr_t data) { At(index).data = data; }

std::uintptr_t CItemListControl::GetItemData(int index) const { return At(index).data; }

int CItemListControl::GetCurSel() const
{
    RequireSingleSelection();
    const auto selected = std::ranges::find(m_items, true, &Item::selected);
    return selected == m_items.end() ? -1 : static_cast<int>(selected - m_items.begin());
}

void CItemListControl::SetCurSel(int index)
{
    RequireSingleSelection();
    if (index != -1) At(index);
    for (Item& item : m_items) item.selected = false;
    if (index != -1) At(index).selected = true;
}

const CString& CItemListControl::ItemText(int index) const { return At(index).text; }

bool CItemListControl::IsItemSelected(int index) const { return At(index).selected; }

void CItemListControl::SelectItem(int index, bool selected) { At(index).selected = selected; }

CItemListControl::Item& CItemListControl::At(int index)
{
    return const_cast<Item&>(std::as_const(*this).At(index));
}

const CItemListControl::Item& CItemListControl::At(int index) const
{
    if (index < 0 || index >= GetCount()) AfxThrowInvalidArgException();
    return m_items[static_cast<std::size_t>(index)];
}

void CItemListControl::RequireSingleSelection() const
{
    if (m_selection != ListSelection::Single) AfxThrowInvalidArgException();
}
