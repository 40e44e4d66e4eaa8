/*
 * Checks CInterpreterLayer, which turns a well's two layer tables into one depth-ordered list of
 * borders. Each border holds a coarse and a fine layer index, with -1 for none. Initialize builds
 * the list from the tables. NewLayer, ChangeDepth, DeleteLayer and ClearLayer edit it and write
 * tops and thicknesses back, and UnInitialize writes the whole list back. The fixture gives well
 * W1 three coarse and four fine layers with tables of matching size. Scripted dialogs record the
 * prompts and supply answers.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "framework/dialog/ScriptedMessageBox.h"
#include "progress/ScriptedSingleSelect.h"
#include "strat/CInterpreterLayer.h"
#include "support/GbkPrinting.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

// One table row to fill: its index, its top depth and its thickness.
struct TableLayer {
    int index;
    double top;
    double thick;
};

// A well "W1" in a layer system of three coarse layers A, B, C, with fine layers A1, A2 under A,
// B1 under B and C1 under C, and layer tables at both grades for the well.
class InterpreterLayerTest : public ::testing::Test {
protected:
    InterpreterLayerTest()
    {
        // The third argument of Add is the index of the coarse parent, so A1 and A2 sit under A
        // (0), B1 under B and C1 under C.
        CGradeCatalogue& catalogue = *database.GetLayerCatalogue();
        for (const char* name : {"A", "B", "C"}) catalogue.Add(0, name);
        catalogue.Add(1, "A1", 0);
        catalogue.Add(1, "A2", 0);
        catalogue.Add(1, "B1", 1);
        catalogue.Add(1, "C1", 2);
        CWellData& well = CWellFieldBuilder(database).Well("W1", 0.0, 0.0).CurrentWell();
        // Table sizes match the catalogue: 3 rows at grade 0 and 4 at grade 1.
        well.CreateWellLayer(0, 3);
        well.CreateWellLayer(1, 4);
        layer.SetWellName("W1");
    }

    // Fills a layer table and builds the borders from the tables.
    CInterpreterLayer& Load(int grade, std::initializer_list<TableLayer> layers)
    {
        // Fill alone changes only the table; Initialize must run after it for the borders to
        // reflect it.
        Fill(grade, layers);
        layer.Initialize();
        return layer;
    }

    void Fill(int grade, std::initializer_list<TableLayer> layers)
    {
        for (const TableLayer& entry : layers) {
            // The row must already exist, so indexes stay within the 3 or 4 rows made in the
            // constructor.
            WELLLAYER* record = Table(grade).GetData(entry.index);
            record->SetTopDepth(entry.top);
            record->SetThick(entry.thick);
        }
    }

    CWellLayer& Table(int grade) { return *database.GetWellLayer(grade, "W1"); }

    // Depth and grade-0 and grade-1 layer of every border, in list order.
    struct Border {
        double depth;
        int layer0;
        int layer1;
        friend bool operator==(const Border&, const Border&) = default;
        friend void PrintTo(const Border& border, std::ostream* out)
        {
            *out << border.depth << " (" << border.layer0 << ", " << border.layer1 << ")";
        }
    };
    // Also checks that each border's position field equals its place in the list.
    std::vector<Border> Borders() const
    {
        std::vector<Border> borders;
        for (int k = 0; k < layer.GetDataCount(); ++k) {
            const INTERPRETERLAYER& border = layer.GetDataBuf()[k];
            EXPECT_EQ(border.position, k);
            borders.push_back({border.depth, border.layer[0], border.layer[1]});
        }
        return borders;
    }

    // Marks W1 as sequential, which makes NewLayer take the first fitting layer instead of asking.
    void Sequential() { database.AddWellData("W1").CreateInterpreterLog().SetSequential(1); }

    CWellDataManager database;
    CInterpreterLayer layer{&database};
};

}  // namespace

// A 1000–1010 gives a border at its bottom only, since the first layer's top makes none. B
// 1015–1030 gives one at its top (1015) and one at its bottom (1030).
TEST_F(InterpreterLayerTest, InitializeMakesABorderAtEachBottomAndAtEachTopBelowTheFirstLayer)
{
    Load(0, {{0, 1000.0, 10.0}, {1, 1015.0, 15.0}});
    EXPECT_EQ(Borders(), (std::vector<Border>{{1010.0, 0, -1}, {1015.0, 1, -1}, {1030.0, 1, -1}}));
    EXPECT_EQ(layer.GetDataBuf()[0].borderType, INTERPRETERLAYER::Grade0Border);
    EXPECT_EQ(layer.GetDataBuf()[0].GetName(0), CString("A"));
    EXPECT_EQ(layer.GetDataBuf()[0].GetName(1), CString());
}

// The fine table is filled first so Initialize sees both grades. 990 closes A1 only, while 1000
// closes both A and A2, giving one border with both indexes.
TEST_F(InterpreterLayerTest, InitializeJoinsTheGradesOnACommonBorder)
{
    Fill(1, {{0, 0.0, 990.0}, {1, 990.0, 10.0}});
    Load(0, {{0, 0.0, 1000.0}});
    EXPECT_EQ(Borders(), (std::vector<Border>{{990.0, -1, 0}, {1000.0, 0, 1}}));
    EXPECT_EQ(layer.GetDataBuf()[0].borderType, INTERPRETERLAYER::Grade1Border);
}

// Write-back measures each layer from the border above it, or from 0 for the first layer. B
// therefore runs from 1000 to 1025, swallowing its own top border at 1010. C, with no border, gets
// no value and absence 1. The modify flag is reset first, so the 1 below shows UnInitialize set
// it.
TEST_F(InterpreterLayerTest, WriteBackGivesTopsAndThicknessesBetweenBorders)
{
    Load(0, {{0, 0.0, 1000.0}, {1, 1010.0, 15.0}});
    ASSERT_EQ(Borders(), (std::vector<Border>{{1000.0, 0, -1}, {1010.0, 1, -1}, {1025.0, 1, -1}}));
    Table(0).SetDataModify(0);
    layer.UnInitialize();

    const WELLLAYER& first = *Table(0).GetData(0);
    const WELLLAYER& second = *Table(0).GetData(1);
    EXPECT_EQ(first.GetTopDepth(), 0.0);
    EXPECT_EQ(first.GetThick(), 1000.0);
    EXPECT_EQ(second.GetTopDepth(), 1000.0);
    EXPECT_EQ(second.GetThick(), 25.0);
    EXPECT_EQ(second.GetBottomDepth(), 1025.0);
    EXPECT_EQ(second.GetAbsenceType(), 0);
    EXPECT_EQ(Table(0).GetData(2)->GetTopDepth(), WELL_NO_VALUE);
    EXPECT_EQ(Table(0).GetData(2)->GetAbsenceType(), 1);
    EXPECT_EQ(Table(0).GetDataModify(), 1);
    // No border names a fine layer: that table is cleared but not marked.
    EXPECT_EQ(Table(1).GetDataModify(), 0);
}

// Grade-1 tops come only from grade-1 borders: A1 starts at 0, not at the coarse border at 990.
TEST_F(InterpreterLayerTest, WriteBackMeasuresAGradeFromItsOwnFirstBorder)
{
    Load(0, {{0, 0.0, 990.0}});
    Load(1, {{0, 0.0, 1000.0}, {1, 1000.0, 10.0}});
    ASSERT_EQ(Borders(), (std::vector<Border>{{990.0, 0, -1}, {1000.0, -1, 0}, {1010.0, -1, 1}}));
    layer.UnInitialize();
    EXPECT_EQ(Table(1).GetData(0)->GetTopDepth(), 0.0);
    EXPECT_EQ(Table(1).GetData(0)->GetThick(), 1000.0);
    EXPECT_EQ(Table(1).GetData(1)->GetTopDepth(), 1000.0);
    EXPECT_EQ(Table(1).GetData(1)->GetThick(), 10.0);
    EXPECT_EQ(Table(0).GetData(0)->GetThick(), 990.0);
}

// 1234.56 is stored as 1234.6 and 1234.54 as 1234.5. A fresh object with no Initialize starts with
// no borders, and Sequential avoids the selection prompt.
TEST_F(InterpreterLayerTest, NewLayerRoundsToATenth)
{
    for (const auto& [requested, stored] : {std::pair{1234.56, 1234.6}, std::pair{1234.54, 1234.5}}) {
        CInterpreterLayer fresh(&database);
        fresh.SetWellName("W1");
        Sequential();
        EXPECT_EQ(fresh.NewLayer(0, requested), 1);
        ASSERT_EQ(fresh.GetDataCount(), 1);
        EXPECT_EQ(fresh.GetDataBuf()[0].depth, stored) << requested;
    }
}

// 1000.04 is stored as 1000.0, on the existing border, and is refused with 0. 1000.05 becomes
// 1000.1 and is taken as B with its child B1 (fine index 2).
TEST_F(InterpreterLayerTest, NewLayerRefusesABorderWithinATenthOfAnother)
{
    Load(0, {{0, 0.0, 1000.0}});
    Sequential();
    EXPECT_EQ(layer.NewLayer(0, 1000.04), 0);
    EXPECT_EQ(layer.GetDataCount(), 1);
    EXPECT_EQ(layer.NewLayer(0, 1000.05), 1);
    EXPECT_EQ(Borders(), (std::vector<Border>{{1000.0, 0, -1}, {1000.1, 1, 2}}));
}

// Only A fits above B, so the border at 990 goes in at position 0 and 0 is returned. It replaces
// B's top border at 1000 and takes A2, A's last child. A then runs 0–990 and B 990–1010.
TEST_F(InterpreterLayerTest, NewLayerReturnsThePositionWhenExactlyOneLayerFits)
{
    Load(0, {{1, 1000.0, 10.0}});
    EXPECT_EQ(layer.NewLayer(0, 990.0), 0);
    EXPECT_EQ(Borders(), (std::vector<Border>{{990.0, 0, 1}, {1010.0, 1, -1}}));
    EXPECT_EQ(Table(0).GetData(0)->GetThick(), 990.0);
    EXPECT_EQ(Table(0).GetData(1)->GetTopDepth(), 990.0);
    EXPECT_EQ(Table(0).GetData(1)->GetThick(), 20.0);
    // Nothing fits above a border closing the first layer, nor below one closing the last.
    EXPECT_EQ(layer.NewLayer(0, 980.0), 0);
    // Reloading with C at 1010–1015 gives three borders, and 1100 below C is refused without
    // changing them.
    Load(0, {{2, 1010.0, 5.0}});
    EXPECT_EQ(layer.NewLayer(0, 1100.0), 0);
    EXPECT_EQ(layer.GetDataCount(), 3);
}

TEST_F(InterpreterLayerTest, AFineBorderTakesItsParentAndOpensFromTheCoarseBorderBelow)
{
    Load(0, {{0, 0.0, 1000.0}});
    // The coarse border closes A, so its last child A2: above it only A1 fits.
    EXPECT_EQ(layer.NewLayer(1, 990.0), 0);
    const INTERPRETERLAYER& added = layer.GetDataBuf()[0];
    EXPECT_EQ(added.layer[0], 0);
    EXPECT_EQ(added.layer[1], 0);
    EXPECT_EQ(added.GetName(1), CString("A1"));
    EXPECT_EQ(Table(1).GetData(0)->GetThick(), 990.0);
}

// With an empty catalogue, NewLayer shows one OK/exclamation message asking the user to define the
// layer system first, and adds nothing.
TEST_F(InterpreterLayerTest, WithoutLayersAtTheGradeThePersonIsToldToDefineThem)
{
    database.GetLayerCatalogue()->Clear();
    ScriptedMessageBox messages;
    MessageBoxScope scope(messages);
    EXPECT_EQ(layer.NewLayer(1, 1000.0), 0);
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, CString("请先通过菜单[数据]-->[定义地层]对地层体系进行定义！"));
    EXPECT_EQ(messages.Requests()[0].kind, MessageBoxKind::OkExclamation);
    EXPECT_EQ(layer.GetDataCount(), 0);
}

// Below A, B and C are offered. Cancelling (-1) still returns 1 but adds nothing. Choosing item 1
// gives C with child C1 (index 3), and C's row is written from 1000 to 1020.
TEST_F(InterpreterLayerTest, SelectOffersTheFittingLayersAndTakesTheChoice)
{
    Load(0, {{0, 0.0, 1000.0}});
    ScriptedSingleSelect select;
    SingleSelectScope scope(select);
    select.Answer(-1);
    EXPECT_EQ(layer.NewLayer(0, 1020.0), 1);
    EXPECT_EQ(layer.GetDataCount(), 1);
    select.Answer(1);
    EXPECT_EQ(layer.NewLayer(0, 1020.0), 1);
    EXPECT_EQ(Borders(), (std::vector<Border>{{1000.0, 0, -1}, {1020.0, 2, 3}}));
    ASSERT_EQ(select.Requests().size(), 2u);
    EXPECT_EQ(select.Requests()[1].items, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(CString(select.Requests()[1].title.c_str()), CString("选择地层"));
    EXPECT_EQ(Table(0).GetData(2)->GetTopDepth(), 1000.0);
    EXPECT_EQ(Table(0).GetData(2)->GetThick(), 20.0);
}

// A sequential well takes B, the first fitting layer, with B1, and never opens the selection.
TEST_F(InterpreterLayerTest, ASequentialWellTakesTheFirstFittingLayerWithoutAsking)
{
    Load(0, {{0, 0.0, 1000.0}});
    Sequential();
    ScriptedSingleSelect select;
    SingleSelectScope scope(select);
    EXPECT_EQ(layer.NewLayer(0, 1020.0), 1);
    EXPECT_EQ(Borders(), (std::vector<Border>{{1000.0, 0, -1}, {1020.0, 1, 2}}));
    EXPECT_TRUE(select.Requests().empty());
}

// The catalogue has grown to two layers but the table has one row, so B's border is added to the
// list only and the table is not grown.
TEST_F(InterpreterLayerTest, ALayerPastTheTableIsNeverWritten)
{
    CWellDataManager small;
    CWellFieldBuilder(small).LayerCatalogue(0, "A").Well("W1", 0.0, 0.0).Layer(0, "A", 0.0, 1000.0);
    small.GetLayerCatalogue()->Add(0, "B");
    CInterpreterLayer grown(&small);
    grown.SetWellName("W1");
    grown.Initialize();
    EXPECT_EQ(grown.NewLayer(0, 1020.0), 1);
    EXPECT_EQ(grown.GetDataCount(), 2);
    ASSERT_EQ(small.GetWellLayer(0, "W1")->GetDataCount(), 1);
    EXPECT_EQ(small.GetWellLayer(0, "W1")->GetData(0)->GetThick(), 1000.0);
}

TEST_F(InterpreterLayerTest, ChangeDepthKeepsABorderStrictlyBetweenItsNeighbours)
{
    const std::vector<std::pair<double, int>> moves{{1000.0, 0}, {1020.0, 0}, {1010.0, 0}, {1000.04, 0}};
    for (const auto& [depth, moved] : moves) {
        CInterpreterLayer fresh(&database);
        fresh.SetWellName("W1");
        Fill(0, {{0, 0.0, 1000.0}, {1, 1000.0, 10.0}, {2, 1010.0, 10.0}});
        fresh.Initialize();
        EXPECT_EQ(fresh.ChangeDepth(1, depth), moved) << depth;
    }
    Load(0, {{0, 0.0, 1000.0}, {1, 1000.0, 10.0}, {2, 1010.0, 10.0}});
    EXPECT_EQ(layer.ChangeDepth(1, 1019.9), 1);
    EXPECT_EQ(layer.GetDataBuf()[1].depth, 1019.9);
    EXPECT_NEAR(Table(0).GetData(1)->GetThick(), 19.9, 1e-9);
    EXPECT_EQ(Table(0).GetData(2)->GetTopDepth(), 1019.9);
    EXPECT_THROW(layer.ChangeDepth(3, 1030.0), CInvalidArgException);
    EXPECT_THROW(layer.ChangeDepth(-1, 990.0), CInvalidArgException);
}

TEST_F(InterpreterLayerTest, FindLayerAnswersForDepthsStrictlyInsideALayer)
{
    Load(0, {{0, 0.0, 1000.0}, {1, 1000.0, 10.0}});
    const std::vector<std::pair<double, int>> cases{
        {995.0, 0}, {1005.0, 1}, {1000.0, -1}, {0.05, -1}, {1015.0, -1}};
    // 995 lies in A and 1005 in B; a depth on the border, 0.05 near the top, and depths below the
    // last border all answer -1.
    for (const auto& [depth, position] : cases) EXPECT_EQ(layer.FindLayer(0, depth), position) << depth;
    // No fine borders exist and grade -1 has none, so both answer -1.
    EXPECT_EQ(layer.FindLayer(1, 995.0), -1);
    EXPECT_EQ(layer.FindLayer(-1, 995.0), -1);
}

// Position 0 is a fine border, so deleting it at grade 0 changes nothing. Deleting the coarse
// border at 1000 merges A into B, now 1010 thick from 0. Position -1 is ignored silently, but 2,
// past the two remaining borders, throws.
TEST_F(InterpreterLayerTest, DeleteLayerRemovesOnlyABorderOfTheGrade)
{
    Fill(1, {{0, 0.0, 990.0}});
    Load(0, {{0, 0.0, 1000.0}, {1, 1000.0, 10.0}});
    layer.DeleteLayer(0, 0);
    EXPECT_EQ(layer.GetDataCount(), 3);
    layer.DeleteLayer(0, 1);
    EXPECT_EQ(Borders(), (std::vector<Border>{{990.0, -1, 0}, {1010.0, 1, -1}}));
    EXPECT_EQ(Table(0).GetData(1)->GetThick(), 1010.0);
    layer.DeleteLayer(0, -1);
    EXPECT_THROW(layer.DeleteLayer(0, 2), CInvalidArgException);
}

// Clearing grade 1 removes the fine borders and empties the fine table. Clearing grade 0 then
// removes all borders and empties the coarse table.
TEST_F(InterpreterLayerTest, ClearLayerRemovesTheGradeAndFinerAndClearsTheirTables)
{
    Fill(1, {{0, 0.0, 990.0}});
    Load(0, {{0, 0.0, 1000.0}});
    layer.ClearLayer(1);
    EXPECT_EQ(Borders(), (std::vector<Border>{{1000.0, 0, -1}}));
    EXPECT_EQ(Table(1).GetData(0)->GetTopDepth(), WELL_NO_VALUE);
    EXPECT_EQ(Table(0).GetData(0)->GetThick(), 1000.0);
    layer.ClearLayer(0);
    EXPECT_EQ(layer.GetDataCount(), 0);
    EXPECT_EQ(Table(0).GetData(0)->GetTopDepth(), WELL_NO_VALUE);
}

// With no database, Initialize builds nothing, NewLayer answers 0 and FindLayer -1.
TEST(InterpreterLayerWithoutDatabase, FindsAndChangesNothing)
{
    CInterpreterLayer layer(nullptr);
    layer.Initialize();
    EXPECT_EQ(layer.NewLayer(0, 1000.0), 0);
    EXPECT_EQ(layer.FindLayer(0, 1000.0), -1);
    EXPECT_EQ(layer.GetDataCount(), 0);
}
