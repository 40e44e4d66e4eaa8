/*
 * Checks the compare-well manager, which keeps one entry per main well holding compare wells,
 * taken-away wells and a colour. Entries are made by adding compare data and dropped once their
 * compare list is empty. The plain tests drive the manager directly, reading it back through the
 * count-and-index getters in CompareWells and MainWells. The file tests use a ProjectWithWells
 * database holding P, Q and S. SaveConFile writes every entry, and ReadConFile drops any name
 * missing from that database.
 */
#include "strat/CCompareWellManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "core/SettingsFile.h"
#include "strat/DEPTHPOINT.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"

namespace {

using rawrecords::Record;

// Name of the settings file SaveConFile writes and ReadConFile reads, so Write can put hand-made
// records in its place.
constexpr const char* kFileName = "CompareWellData.cfg";
// Bare begin and end records, carrying no values, that open and close each block.
const Record kBegin{settings::kBeginRecord, {}};
const Record kEnd{settings::kEndRecord, {}};

// Reads by index up to GetCompareWellCount, so the vector shows the manager's own order; the tests
// compare it with a literal list.
std::vector<CString> CompareWells(const CCompareWellManager& manager, const char* mainWell)
{
    std::vector<CString> names;
    for (int i = 0; i < manager.GetCompareWellCount(mainWell); ++i)
        names.push_back(manager.GetCompareWellName(mainWell, i));
    return names;
}

std::vector<CString> MainWells(const CCompareWellManager& manager)
{
    std::vector<CString> names;
    for (int i = 0; i < manager.GetDataCount(); ++i) names.push_back(manager.GetMainWellName(i));
    return names;
}

// Adding the same pair twice gives one entry, one Q and the colour drawn on the first add; setting
// a colour on a main well with no entry neither makes one nor keeps the colour.
TEST(CompareWellManagerTest, AddingTwiceKeepsOneEntryAndTheFirstRandomColour)
{
    // Reseeding with 7 here and again before the manager is built makes the manager's first three
    // rand() draws equal red, green and blue, so its colour can be predicted.
    std::srand(7);
    const int red = std::rand() % 256;
    const int green = std::rand() % 256;
    const int blue = std::rand() % 256;
    std::srand(7);
    CCompareWellManager manager;
    manager.AddCompareData("P", "Q");
    manager.AddCompareData("P", "Q");
    EXPECT_EQ(manager.GetDataCount(), 1);
    EXPECT_EQ(CompareWells(manager, "P"), (std::vector<CString>{"Q"}));
    EXPECT_EQ(manager.GetCompareWellColor("P"), RGB(red, green, blue));

    const COLORREF blueLine = RGB(0, 0, 255);
    manager.SetCompareWellColor("P", blueLine);
    manager.SetCompareWellColor("X", blueLine);
    EXPECT_EQ(manager.GetCompareWellColor("P"), blueLine);
    // X got no entry, so its colour reads as 0, and the count below stays 1.
    EXPECT_EQ(manager.GetCompareWellColor("X"), 0u);
    EXPECT_EQ(manager.GetDataCount(), 1);
}

// RemoveCompareData moves Q to the taken-away list and keeps the entry. DeleteCompareData drops an
// entry whose compare list is already empty, whatever well it names, and otherwise takes out just
// that well.
TEST(CompareWellManagerTest, RemovingKeepsTheEntryAndDeletingDropsAnEmptyOne)
{
    CCompareWellManager manager;
    manager.AddCompareData("P", "Q");
    manager.RemoveCompareData("P", "Q");
    EXPECT_EQ(manager.GetDataCount(), 1);
    EXPECT_EQ(manager.GetCompareWellCount("P"), 0);
    EXPECT_EQ(manager.GetDelCompareWellName("P", 0), CString("Q"));

    manager.DeleteCompareData("P", "anything");
    EXPECT_EQ(manager.GetDataCount(), 0);

    manager.AddCompareData("P", "Q");
    manager.AddCompareData("P", "S");
    manager.DeleteCompareData("P", "Q");
    EXPECT_EQ(CompareWells(manager, "P"), (std::vector<CString>{"S"}));
}

// RemoveCompareWell records a well in the taken-away list even if it was never compared. Repeating
// it, or adding the same name again, still leaves Z there once.
TEST(CompareWellManagerTest, TakenAwayWellsAreRecordedOnceEvenWhenNeverCompared)
{
    COMPAREWELL entry;
    entry.AddCompareWell("Q");
    entry.RemoveCompareWell("Z");
    entry.RemoveCompareWell("Z");
    entry.AddDelCompareWell("Z");
    EXPECT_EQ(entry.m_vectorWells, (std::vector<CString>{"Q"}));
    EXPECT_EQ(entry.m_vectorDelWells, (std::vector<CString>{"Z"}));

    CCompareWellManager manager;
    manager.AddDelCompareData("P", "Q");  // no entry is made for it
    EXPECT_EQ(manager.GetDataCount(), 0);
}

// The one-argument form answers 1 for a main well or a current compare well, and 0 for T (removed)
// and U (only taken away). The two-argument form needs the second well in that main well's own
// list.
TEST(CompareWellManagerTest, FindLooksAtMainAndCompareWellsButNotAtTakenAwayOnes)
{
    CCompareWellManager manager;
    manager.AddCompareData("P", "S");
    manager.AddCompareData("R", "T");
    manager.RemoveCompareData("R", "T");
    manager.AddDelCompareData("P", "U");
    EXPECT_EQ(manager.FindCompareWell("P"), 1);
    EXPECT_EQ(manager.FindCompareWell("S"), 1);
    EXPECT_EQ(manager.FindCompareWell("T"), 0);
    EXPECT_EQ(manager.FindCompareWell("U"), 0);
    EXPECT_EQ(manager.FindCompareWell("P", "S"), 1);
    EXPECT_EQ(manager.FindCompareWell("R", "S"), 0);
    EXPECT_EQ(manager.FindCompareWell("X", "S"), 0);
}

// Deleting Q drops its own entry and takes Q out of every compare list. P is left empty and goes.
// E, already empty, goes too. F keeps S and its taken-away Q, so R and F remain in insertion
// order.
TEST(CompareWellManagerTest, DeletingAWellRemovesItsEntriesThenEmptiedOnes)
{
    CCompareWellManager manager;
    manager.AddCompareData("P", "Q");
    manager.AddCompareData("R", "Q");
    manager.AddCompareData("R", "S");
    manager.AddCompareData("Q", "S");
    manager.AddCompareData("E", "S");
    manager.RemoveCompareData("E", "S");  // already empty: goes too
    manager.AddCompareData("F", "S");
    manager.RemoveCompareData("F", "Q");  // Q only taken away: stays there
    manager.DeleteWellData("Q");
    EXPECT_EQ(MainWells(manager), (std::vector<CString>{"R", "F"}));
    EXPECT_EQ(CompareWells(manager, "R"), (std::vector<CString>{"S"}));
    EXPECT_EQ(manager.GetDelCompareWellName("F", 0), CString("Q"));
}

// With no entry, the name getters answer an empty string. Once an entry exists, an index outside
// its list throws std::out_of_range, and so does an index past the main-well count.
TEST(CompareWellManagerTest, NameGettersAnswerEmptyWithoutEntryAndRefuseIndexesOutside)
{
    CCompareWellManager manager;
    EXPECT_TRUE(manager.GetCompareWellName("P", 0).IsEmpty());
    EXPECT_TRUE(manager.GetDelCompareWellName("P", 0).IsEmpty());
    EXPECT_EQ(manager.GetDelCompareWellCount("P"), 0);
    manager.AddCompareData("P", "Q");
    manager.AddCompareData("P", "S");
    EXPECT_THROW(manager.GetCompareWellName("P", 5), std::out_of_range);
    EXPECT_THROW(manager.GetCompareWellName("P", -1), std::out_of_range);
    EXPECT_THROW(manager.GetDelCompareWellName("P", 0), std::out_of_range);
    EXPECT_THROW(manager.GetMainWellName(1), std::out_of_range);

    // ClearCompareWell empties P's list but keeps the entry; Clear then removes every entry.
    manager.ClearCompareWell("P");
    EXPECT_EQ(manager.GetDataCount(), 1);
    EXPECT_EQ(manager.GetCompareWellCount("P"), 0);
    manager.Clear();
    EXPECT_EQ(manager.GetDataCount(), 0);
}

// DEPTHPOINT orders by m_dDepth alone and strictly: 1000.0 < 1000.5, and neither point is less
// than itself.
TEST(CompareWellManagerTest, DepthPointsOrderByDepthAndRoundTrip)
{
    DEPTHPOINT shallow;
    shallow.m_dDepth = 1000.0;
    shallow.m_strType.Set("断点");
    DEPTHPOINT deep;
    deep.m_dDepth = 1000.5;
    EXPECT_TRUE(shallow < deep);
    EXPECT_FALSE(deep < shallow);
    EXPECT_FALSE(shallow < shallow);

    ScratchProject project;
    const auto path = project.SettingsFile("DepthPoint.cfg");
    {
        CKVMFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CKVMFile::modeWrite));
        shallow.SaveConFile(file);
        ASSERT_TRUE(file.Close());
    }
    CKVMFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CKVMFile::modeRead));
    // ReadConFile expects the file to already sit on a record, so the first one is fetched here.
    ASSERT_TRUE(file.ReadNextRecord());
    DEPTHPOINT read;
    read.ReadConFile(file);
    EXPECT_EQ(read.m_dDepth, 1000.0);
    EXPECT_EQ(read.m_strType.Get(), CString("断点"));
}

// ProjectWithWells registers the root and its database in the process-wide slots, so Manager()
// reaches the manager through the root, and ReadConFile can check names against wells P, Q and S.
class CompareWellFileTest : public ::testing::Test {
protected:
    CCompareWellManager& Manager() { return *m_field.Root().GetCompareWellManager(); }
    void Write(const std::vector<Record>& records)
    {
        ASSERT_TRUE(rawrecords::Write(m_field.Project().SettingsFile(kFileName), records));
    }

    ProjectWithWells m_field{"P", "Q", "S"};
};

// Saving keeps everything, including the main well "gone" (a count of 2 entries) and the
// taken-away "lost". Reading back drops every name the database lacks: the entry for gone, Q's
// neighbour gone and lost. The colour comes back too.
TEST_F(CompareWellFileTest, RoundTripsAndDropsWellsTheDatabaseLost)
{
    Manager().AddCompareData("P", "Q");
    Manager().AddCompareData("P", "gone");
    Manager().AddCompareData("P", "S");
    Manager().RemoveCompareData("P", "S");
    Manager().AddDelCompareData("P", "lost");
    Manager().SetCompareWellColor("P", RGB(1, 2, 3));
    Manager().AddCompareData("gone", "Q");
    Manager().SaveConFile();

    const std::vector<Record> records = rawrecords::Read(m_field.Project().SettingsFile(kFileName));
    ASSERT_GE(records.size(), 8u);
    EXPECT_EQ(records[0], kBegin);
    EXPECT_EQ(records[1], (Record{settings::kValueRecord, {"m_vectorCompareData", 2}}));
    EXPECT_EQ(records[2], kBegin);
    EXPECT_EQ(records[3], (Record{settings::kValueRecord, {"m_strWellName", "P"}}));
    // Each list is saved as a count followed by its names; record 4 is not checked here.
    EXPECT_EQ(records[5], (Record{settings::kValueRecord, {"m_vectorWells", 2, "Q", "gone"}}));
    EXPECT_EQ(records[6], (Record{settings::kValueRecord, {"m_vectorDelWells", 2, "S", "lost"}}));

    Manager().Clear();
    Manager().ReadConFile();
    EXPECT_EQ(MainWells(Manager()), (std::vector<CString>{"P"}));
    EXPECT_EQ(CompareWells(Manager(), "P"), (std::vector<CString>{"Q"}));
    EXPECT_EQ(Manager().GetDelCompareWellCount("P"), 1);
    EXPECT_EQ(Manager().GetDelCompareWellName("P", 0), CString("S"));
    EXPECT_EQ(Manager().GetCompareWellColor("P"), RGB(1, 2, 3));
}

// A count of 0 leaves the held P entry alone. A count of 1 replaces the entries with S, whose
// first m_vectorWells gives Q and gone (gone is then dropped). The later zero count keeps what was
// read, and with no colour record S reads 0.
TEST_F(CompareWellFileTest, EmptyCountsKeepWhatIsHeld)
{
    Manager().AddCompareData("P", "Q");
    Write({kBegin, {settings::kValueRecord, {"m_vectorCompareData", 0}}, kEnd});
    Manager().ReadConFile();
    EXPECT_EQ(MainWells(Manager()), (std::vector<CString>{"P"}));

    Write({kBegin,
           {settings::kValueRecord, {"m_vectorCompareData", 1}},
           kBegin,
           {settings::kValueRecord, {"m_strWellName", "S"}},
           {settings::kValueRecord, {"m_vectorWells", 2, "Q", "gone"}},
           {settings::kValueRecord, {"m_vectorWells", 0}},
           {settings::kValueRecord, {"m_vectorDelWells", -1}},
           kEnd,
           kEnd});
    Manager().ReadConFile();
    EXPECT_EQ(MainWells(Manager()), (std::vector<CString>{"S"}));
    EXPECT_EQ(CompareWells(Manager(), "S"), (std::vector<CString>{"Q"}));
    EXPECT_EQ(Manager().GetCompareWellColor("S"), 0u);
}

}  // namespace
