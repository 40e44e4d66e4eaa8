#include "grid/CGridCtrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "framework/dialog/CDialog.h"
#include "framework/dialog/ScriptedModalDriver.h"
#include "support/GbkPrinting.h"

namespace {

constexpr int kGridDialog = 6000;
constexpr int kGrid = 6001;

// A grid laid out as the dialogs lay theirs: a fixed header row, a fixed name column and a check
// column.
void FillTickGrid(CGridCtrl& grid, int strata)
{
    grid.DeleteAllItems();
    grid.SetColumnCount(2);
    grid.SetRowCount(strata + 1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetListMode();
    grid.SetSingleRowSelection();
    grid.SetRowResize(false);
    grid.SetItemText(0, 0, "层号");
    grid.SetItemText(0, 1, "砂岩组");
    for (int row = 1; row <= strata; ++row) {
        grid.SetItemText(row, 0, CString(static_cast<char>('A' + row - 1)));
        grid.SetCellType(row, 1, GridCellKind::Check);
        grid.SetItemText(row, 1, "FALSE");
    }
}

// Records the grid notifications it receives.
class GridDialog : public CDialog {
public:
    GridDialog() : CDialog(kGridDialog)
    {
        AddControl(kGrid, grid);
        for (const ControlEvent event : {ControlEvent::RowClick, ControlEvent::HeaderClick}) {
            AddHandler(kGrid, event, [this](const ControlNotification& n) { heard.push_back(n); });
        }
    }

    CGridCtrl grid;
    std::vector<ControlNotification> heard;

protected:
    void OnInitDialog() override { FillTickGrid(grid, 3); }
};

TEST(CGridCtrlTest, ClicksReachTheDialogAsHeaderOrRowClicks)
{
    GridDialog dialog;
    ScriptedModalDriver driver{[](CDialog& d) {
                                   auto& grid = d.GetControl<CGridCtrl>(kGrid);
                                   grid.ClickCell(0, 1);
                                   grid.ClickCell(2, 0);
                                   grid.ClickCell(3, 1);
                               },
                               ScriptedModalDriver::Click(IDOK)};
    const ModalDriverScope scope(driver);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    ASSERT_EQ(dialog.heard.size(), 3U);
    EXPECT_EQ(dialog.heard[0].event, ControlEvent::HeaderClick);
    EXPECT_EQ(dialog.heard[0].controlId, kGrid);
    EXPECT_EQ(dialog.heard[0].column, 1);
    EXPECT_EQ(dialog.heard[1].event, ControlEvent::RowClick);
    EXPECT_EQ(dialog.heard[1].row, 2);
    EXPECT_EQ(dialog.heard[1].column, 0);
    EXPECT_EQ(dialog.heard[2].row, 3);

    // The last click focused its cell, selected its row alone and ticked the check cell.
    EXPECT_EQ(dialog.grid.GetFocusCell(), (CCellID{3, 1}));
    EXPECT_EQ(dialog.grid.GetSelectedRows(), std::vector<int>{3});
    EXPECT_EQ(dialog.grid.GetItemText(3, 1), CString("TRUE"));
    EXPECT_EQ(dialog.grid.GetItemText(2, 1), CString("FALSE"));
}

TEST(CGridCtrlTest, CheckCellsToggleBetweenTrueAndFalse)
{
    CGridCtrl grid;
    FillTickGrid(grid, 2);
    grid.SetItemText(2, 1, "");
    grid.ClickCell(1, 1);
    grid.ClickCell(2, 1);
    EXPECT_EQ(grid.GetItemText(1, 1), CString("TRUE"));
    EXPECT_EQ(grid.GetItemText(2, 1), CString("TRUE"));  // an empty tick counts as unticked
    grid.ClickCell(1, 1);
    EXPECT_EQ(grid.GetItemText(1, 1), CString("FALSE"));

    EXPECT_FALSE(grid.EditCell(1, 1, "yes"));
    EXPECT_TRUE(grid.EditCell(1, 1, "TRUE"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString("TRUE"));
}

TEST(CGridCtrlTest, FixedCellsAndReadOnlyGridsTakeNoEdits)
{
    CGridCtrl grid;
    FillTickGrid(grid, 2);
    grid.SetCellType(1, 1, GridCellKind::Text);
    EXPECT_FALSE(grid.IsCellEditable(0, 1));
    EXPECT_FALSE(grid.IsCellEditable(1, 0));
    EXPECT_TRUE(grid.IsCellEditable(1, 1));
    EXPECT_FALSE(grid.EditCell(1, 0, "Z"));
    EXPECT_FALSE(grid.EditCell(0, 1, "Z"));
    EXPECT_EQ(grid.GetItemText(1, 0), CString("A"));

    // Clicking a fixed cell never ticks it, whatever its kind.
    grid.SetCellType(0, 1, GridCellKind::Check);
    grid.ClickCell(0, 1);
    EXPECT_EQ(grid.GetItemText(0, 1), CString("砂岩组"));

    grid.SetEditable(false);
    EXPECT_FALSE(grid.EditCell(1, 1, "Z"));
    grid.ClickCell(2, 1);
    EXPECT_EQ(grid.GetItemText(2, 1), CString("FALSE"));
}

TEST(CGridCtrlTest, DropDownCellsTakeOnlyTheirOptions)
{
    CGridCtrl grid;
    grid.SetColumnCount(2);
    grid.SetRowCount(2);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    EXPECT_THROW(grid.SetCellOptions(1, 1, CStringArray()), CInvalidArgException);
    grid.SetCellType(1, 1, GridCellKind::DropDownList);
    CStringArray levels;
    for (const char* level : {"一级", "二级", "三级"}) levels.Add(level);
    grid.SetCellOptions(1, 1, levels);
    grid.SetItemText(1, 1, "一级");

    EXPECT_FALSE(grid.EditCell(1, 1, "六级"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString("一级"));
    EXPECT_TRUE(grid.EditCell(1, 1, "三级"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString("三级"));
    EXPECT_EQ(grid.GetCellOptions(1, 1), levels);
}

TEST(CGridCtrlTest, IndexesOutsideTheGridRaiseInvalidArgument)
{
    CGridCtrl grid;
    grid.SetColumnCount(2);
    grid.SetRowCount(3);
    EXPECT_THROW(grid.GetItemText(3, 0), CInvalidArgException);
    EXPECT_THROW(grid.SetItemText(0, 2, "x"), CInvalidArgException);
    EXPECT_THROW(grid.SetItemText(-1, 0, "x"), CInvalidArgException);
    EXPECT_THROW(grid.SetItemBkColour(0, -1, 0), CInvalidArgException);
    EXPECT_THROW(grid.SetCellType(5, 5, GridCellKind::Check), CInvalidArgException);
    EXPECT_THROW(grid.SetColumnWidth(2, 60), CInvalidArgException);
    EXPECT_THROW(grid.SetFocusCell(3, 0), CInvalidArgException);
    EXPECT_THROW(grid.SelectRow(3), CInvalidArgException);
    EXPECT_THROW(grid.ClickCell(0, 2), CInvalidArgException);
    EXPECT_THROW(grid.DeleteRow(3), CInvalidArgException);
    EXPECT_THROW(grid.InsertRow("x", 4), CInvalidArgException);
    EXPECT_THROW(grid.SetRowCount(-1), CInvalidArgException);
}

TEST(CGridCtrlTest, ShapeChangesKeepFixedCountsFocusAndSelectionConsistent)
{
    CGridCtrl grid;
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColumnCount(), 1);
    grid.SetColumnCount(3);
    grid.SetRowCount(5);
    grid.SetItemText(3, 1, "third");
    grid.SetFocusCell(3, 1);
    grid.SelectRow(3);

    EXPECT_EQ(grid.InsertRow("new", 1), 1);
    EXPECT_EQ(grid.GetItemText(1, 0), CString("new"));
    EXPECT_EQ(grid.GetItemText(4, 1), CString("third"));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{4, 1}));
    EXPECT_EQ(grid.GetSelectedRows(), std::vector<int>{4});

    grid.DeleteRow(2);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
    grid.DeleteRow(3);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    EXPECT_TRUE(grid.GetSelectedRows().empty());

    grid.DeleteRow(0);  // the fixed header row
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    grid.SetRowCount(0);
    EXPECT_EQ(grid.InsertRow("again"), 0);

    grid.DeleteAllItems();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetFixedColumnCount(), 0);
    EXPECT_THROW(grid.InsertRow("no column"), CInvalidArgException);
}

TEST(CGridCtrlTest, SingleRowSelectionKeepsOneRow)
{
    CGridCtrl grid;
    grid.SetColumnCount(1);
    grid.SetRowCount(4);
    grid.SelectRow(1);
    grid.SelectRow(3);
    EXPECT_EQ(grid.GetSelectedRows(), (std::vector<int>{1, 3}));
    grid.SetSingleRowSelection();
    EXPECT_EQ(grid.GetSelectedRows(), std::vector<int>{1});
    grid.SelectRow(2);
    EXPECT_EQ(grid.GetSelectedRows(), std::vector<int>{2});
}

TEST(CGridCtrlTest, CellsKeepColourFormatAndSymbol)
{
    struct Style {
        std::int32_t shape;
        float size;
    };
    CGridCtrl grid;
    grid.SetColumnCount(2);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetItemBkColour(1, 0), CLR_DEFAULT);
    grid.SetItemBkColour(1, 0, 0x7BFF7B);
    EXPECT_EQ(grid.GetItemBkColour(1, 0), RGB(0x7B, 0xFF, 0x7B));

    grid.SetColumnFormat(1, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    grid.SetItemFormat(0, 1, DT_LEFT);
    EXPECT_EQ(grid.GetItemFormat(1, 1), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(grid.GetItemFormat(0, 1), DT_LEFT);
    grid.SetColumnWidth(1, 120);
    EXPECT_EQ(grid.GetColumnWidth(1), 120);

    EXPECT_THROW(grid.SetItemLOGGRAPH(1, 1, Style{3, 2.5F}), CInvalidArgException);
    grid.SetCellType(1, 1, GridCellKind::PointSymbol);
    EXPECT_EQ(grid.GetItemLOGGRAPH<Style>(1, 1).shape, 0);
    grid.SetItemLOGGRAPH(1, 1, Style{3, 2.5F});
    const Style style = grid.GetItemLOGGRAPH<Style>(1, 1);
    EXPECT_EQ(style.shape, 3);
    EXPECT_FLOAT_EQ(style.size, 2.5F);
    EXPECT_THROW(grid.GetItemLOGGRAPH<std::int16_t>(1, 1), CInvalidArgException);
    EXPECT_FALSE(grid.EditCell(1, 1, "3"));
}

TEST(CGridCtrlTest, DrawingIsCountedNotDone)
{
    CGridCtrl grid;
    grid.Invalidate();
    EXPECT_TRUE(grid.IsInvalidated());
    grid.Redraw();
    grid.Redraw();
    EXPECT_FALSE(grid.IsInvalidated());
    EXPECT_EQ(grid.GetRedrawCount(), 2);
}

TEST(CGridCtrlTest, AClosedDialogsGridIgnoresThePerson)
{
    GridDialog dialog;
    dialog.DoModal();  // no driver: opens and ends at once
    EXPECT_FALSE(dialog.grid.ClickCell(1, 1));
    EXPECT_FALSE(dialog.grid.EditCell(1, 1, "TRUE"));
    EXPECT_EQ(dialog.grid.GetItemText(1, 1), CString("FALSE"));
    EXPECT_TRUE(dialog.heard.empty());
}

}  // namespace
