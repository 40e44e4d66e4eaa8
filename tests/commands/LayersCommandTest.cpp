/*
 * Tests for the `layers` command, which edits one well's layer borders in layers.csv and checks
 * rows against layer-system.csv. The fixture writes a project whose W1 has two grade-0 layers and
 * two grade-1 layers under the first, while W2 has a single grade-0 layer. Each test runs the
 * command through Run and then compares the whole of layers.csv byte for byte, so row order and
 * number format count as much as the depths. Refused edits must leave the bytes exactly as they
 * were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;

// Reads in binary so that comparisons see every byte the command wrote, including line endings.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Two oil groups with a fine layer each under the first, for one well; a second well untouched.
class LayersCommandTest : public ::testing::Test {
protected:
    LayersCommandTest() : m_project(false)
    {
        // W1's grade-0 layers meet at 1000 and its grade-1 layers meet at 990, inside 萨一; W2 has
        // only 萨一, from 0 to 1200.
        std::ofstream(m_project.Root() / "wells.csv") << "name,x,y,z\nW1,0,0,150\nW2,100,0,150\n";
        std::ofstream(m_project.Root() / "layer-system.csv")
            << U8(u8"grade,layer,parent\n0,萨一,\n0,萨二,\n1,萨一1,萨一\n1,萨一2,萨一\n");
        std::ofstream(m_project.Root() / "layers.csv")
            << U8(u8"well,grade,layer,top,thickness\n"
                  u8"W1,0,萨一,0,1000\nW1,0,萨二,1000,10\nW1,1,萨一1,0,990\nW1,1,萨一2,990,10\n"
                  u8"W2,0,萨一,0,1200\n");
    }

    // The caller gives the well and edit; the command name and project folder are put in front of
    // them.
    Outcome Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"layers", m_project.Root().string()});
        return RunOrqlog(args);
    }
    std::string Layers() const { return Bytes(m_project.Root() / "layers.csv"); }

    ScratchProject m_project;
};

TEST_F(LayersCommandTest, AMoveRewritesTheLayersOfBothGradesAroundTheBorder)
{
    // The expected rows show the border at 1005 rather than 1004.96. 萨一 grows to 1005, 萨二 shrinks
    // to 1010 − 1005 = 5, and the grade-1 layer 萨一2 below it stretches from 990 by 15 to 1005. The
    // rows also come back grouped by grade and layer, with W2's row next to W1's 萨一.
    const Outcome run = Run({"W1", "move", "1", "1004.96"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Layers(), U8(u8"well,grade,layer,top,thickness\n"
                           u8"W1,0,萨一,0,1005\nW2,0,萨一,0,1200\n"
                           u8"W1,0,萨二,1005,5\n"
                           u8"W1,1,萨一1,0,990\nW1,1,萨一2,990,15\n"));
}

TEST_F(LayersCommandTest, ARefusedEditLeavesTheTableAsItWas)
{
    const std::string before = Layers();
    // The first edit moves the border onto the grade-1 border at 990. Each edit must fail with
    // status 1 and leave the file untouched.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"W1", "move", "1", "990"},
                                                 {"W1", "delete", "1", "2"},
                                                 {"W1", "add", "0", "995"}}) {
        const Outcome run = Run(args);
        EXPECT_EQ(run.status, 1) << args[1];
        EXPECT_EQ(Layers(), before) << args[1];
    }
}

TEST_F(LayersCommandTest, DeletingTheLastBorderLeavesTheWellWithoutLayers)
{
    // W2 has only one border, so deleting it removes W2's only row. W1's rows stay in their
    // original order.
    ASSERT_EQ(Run({"W2", "delete", "0", "0"}).status, 0);
    EXPECT_EQ(Layers(), U8(u8"well,grade,layer,top,thickness\n"
                           u8"W1,0,萨一,0,1000\nW1,0,萨二,1000,10\nW1,1,萨一1,0,990\nW1,1,萨一2,990,10\n"));
}

TEST_F(LayersCommandTest, ALayerTheLayerSystemLacksIsRefusedAtItsLine)
{
    std::ofstream(m_project.Root() / "layers.csv", std::ios::app) << U8(u8"W2,1,葡一1,1000,5\n");
    const Outcome run = Run({"W1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("layers.csv:7:"), std::string::npos) << run.err;
}

}  // namespace
