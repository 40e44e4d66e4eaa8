#include <gtest/gtest.h>

#include "framework/CInvalidArgException.h"
#include "framework/dialog/CComboBox.h"
#include "framework/dialog/CListBox.h"
#include "support/GbkPrinting.h"

namespace {

TEST(ListControlsTest, SortedListIgnoresCaseAndKeepsEqualTextsInArrivalOrder)
{
    CListBox list(ListOrder::Sorted);
    for (const char* text : {"well", "Alpha", "WELL", "beta", "井"}) list.AddString(text);
    const char* expected[] = {"Alpha", "beta", "well", "WELL", "井"};
    ASSERT_EQ(list.GetCount(), 5);
    for (int item = 0; item < 5; ++item) EXPECT_EQ(list.GetText(item), CString(expected[item])) << item;

    // InsertString ignores the order on purpose.
    EXPECT_EQ(list.InsertString(0, "zulu"), 0);
    EXPECT_EQ(list.GetText(0), CString("zulu"));
}

TEST(ListControlsTest, SelectionAndDataTravelWithTheirItems)
{
    CListBox list(ListOrder::Insertion, ListSelection::Multiple);
    for (const char* text : {"A", "B", "C"}) list.AddString(text);
    list.SetItemData(2, 42);
    list.SetSel(2);
    list.InsertString(0, "first");
    EXPECT_EQ(list.GetSelItems(), std::vector<int>{3});
    EXPECT_EQ(list.GetItemData(3), 42U);

    list.DeleteString(1);
    EXPECT_EQ(list.GetSelItems(), std::vector<int>{2});
    list.SetSel(-1);
    EXPECT_EQ(list.GetSelCount(), 3);
    list.SetSel(-1, false);
    EXPECT_EQ(list.GetSelCount(), 0);
}

TEST(ListControlsTest, SingleSelectionKeepsOneItem)
{
    CListBox list;
    for (const char* text : {"A", "B"}) list.AddString(text);
    EXPECT_EQ(list.GetCurSel(), -1);
    list.SetCurSel(0);
    list.ClickItem(1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_FALSE(list.GetSel(0));
    list.SetCurSel(-1);
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST(ListControlsTest, FindStringExactComparesBytesAndWrapsRound)
{
    CComboBox combo;
    for (const char* text : {"sand", "Sand", "sand"}) combo.AddString(text);
    EXPECT_EQ(combo.FindStringExact(-1, "Sand"), 1);
    EXPECT_EQ(combo.FindStringExact(0, "sand"), 2);
    EXPECT_EQ(combo.FindStringExact(2, "sand"), 0);
    EXPECT_EQ(combo.FindStringExact(-1, "SAND"), -1);
    CComboBox empty;
    EXPECT_EQ(empty.FindStringExact(-1, "sand"), -1);
}

TEST(ListControlsTest, MisuseRaisesInvalidArgument)
{
    CListBox multiple(ListOrder::Insertion, ListSelection::Multiple);
    multiple.AddString("A");
    EXPECT_THROW(multiple.GetCurSel(), CInvalidArgException);
    EXPECT_THROW(multiple.SetCurSel(0), CInvalidArgException);

    CListBox single;
    single.AddString("A");
    EXPECT_THROW(single.SetSel(0), CInvalidArgException);
    EXPECT_THROW(single.GetText(1), CInvalidArgException);
    EXPECT_THROW(single.DeleteString(-1), CInvalidArgException);
    EXPECT_THROW(single.InsertString(2, "B"), CInvalidArgException);
    EXPECT_THROW(single.SetCurSel(1), CInvalidArgException);
    EXPECT_THROW(single.ClickItem(1), CInvalidArgException);
    EXPECT_THROW(single.FindStringExact(1, "A"), CInvalidArgException);

    CComboBox combo;
    EXPECT_THROW(combo.PickItem(0), CInvalidArgException);
    EXPECT_THROW(combo.GetLBText(0), CInvalidArgException);
}

}  // namespace
