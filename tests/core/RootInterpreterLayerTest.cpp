#include <gtest/gtest.h>

#include "core/CORQLogDataManager.h"
#include "support/GbkPrinting.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

class RootInterpreterLayerTest : public ::testing::Test {
protected:
    RootInterpreterLayerTest()
    {
        CWellFieldBuilder(database)
            .LayerCatalogue(0, "A")
            .LayerCatalogue(0, "B")
            .Well("W1", 0.0, 0.0)
            .Layer(0, "A", 0.0, 1000.0)
            .Layer(0, "B", 1000.0, 10.0)
            .Well("W2", 1.0, 0.0);
        root.SetWellDataMan(&database);
    }

    CWellDataManager database;
    CORQLogDataManager root;
};

TEST_F(RootInterpreterLayerTest, AWellsLayersAreMadeOnceAndLoadedAtOnce)
{
    CInterpreterLayer* first = root.GetInterpreterLayer("W1");
    EXPECT_EQ(first->GetDataCount(), 2);
    EXPECT_EQ(first->GetWellDataManager(), &database);
    EXPECT_EQ(root.GetInterpreterLayer("W1"), first);
    root.GetWellPosition();
    EXPECT_EQ(root.GetInterpreterLayer(0), first);
    EXPECT_EQ(root.GetInterpreterLayerCount(), 1);
}

TEST_F(RootInterpreterLayerTest, DeletingAWellsLayersMakesAFreshOneAtTheEnd)
{
    root.GetInterpreterLayer("W1");
    CInterpreterLayer* second = root.GetInterpreterLayer("W2");
    root.DeleteInterpreterLayer("W1");
    root.DeleteInterpreterLayer("absent");
    EXPECT_EQ(root.GetInterpreterLayerCount(), 1);
    EXPECT_EQ(root.GetInterpreterLayer("W2"), second);
    root.GetInterpreterLayer("W1");
    root.GetWellPosition();
    root.DeleteInterpreterLayer(1);
    EXPECT_EQ(root.GetInterpreterLayerCount(), 1);
}

TEST_F(RootInterpreterLayerTest, ClearDataForgetsEveryWellsLayers)
{
    root.GetInterpreterLayer("W1");
    root.GetInterpreterLayer("W2");
    root.ClearData();
    EXPECT_EQ(root.GetInterpreterLayerCount(), 0);
}

TEST(RootInterpreterLayerWithoutWells, AnUnaimedPositionViewNamesNoWell)
{
    CORQLogDataManager root;
    EXPECT_EQ(root.GetInterpreterLayer(3)->GetWellName(), CString());
}

}  // namespace
