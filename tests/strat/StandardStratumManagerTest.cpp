/*
 * Checks the standard-stratum manager, which keeps per-well entries in insertion order, each
 * holding a list of STDSTRATUM ordered by top depth. GetWellStandardStratum makes entries on
 * demand, Add replaces an entry's strata, Set changes only an existing entry, and Clear and Delete
 * empty or remove one. The file tests write entries as nested named begin blocks through the root
 * registered by ProjectWithWells. ReadConFile keeps file order, drops wells the database lacks,
 * and leaves the held entries alone when a file has no entries or no begin.
 */
#include "strat/CStandardStratumManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/SettingsFile.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"

namespace {

using rawrecords::Record;

// Settings file the manager reads and writes; Write overwrites it with hand-made records.
constexpr const char* kFileName = "StandardStratum.cfg";
const Record kBegin{settings::kBeginRecord, {}};
const Record kEnd{settings::kEndRecord, {}};

// Every stratum gets thickness 5.0, so only the id, top depth and name vary between calls.
STDSTRATUM Stratum(int id, double top, const char* name = "")
{
    STDSTRATUM stratum;
    stratum.m_iStratumID = id;
    stratum.m_dTopDepth = top;
    stratum.m_dThick = 5.0;
    stratum.m_strStratumName = name;
    return stratum;
}

CWellStandardStratum Entry(const char* wellName, const std::vector<STDSTRATUM>& strata)
{
    CWellStandardStratum entry;
    entry.SetWellName(wellName);
    entry.SetWellStratum(strata);
    return entry;
}

// Walks the entries in the manager's own order, so the tests check both the names and their order.
std::vector<CString> WellNames(const CStandardStratumManager& manager)
{
    std::vector<CString> names;
    for (const CWellStandardStratum& entry : manager.GetWellStandardStrata())
        names.push_back(entry.GetWellName());
    return names;
}

// A second Get returns the same pointer. Add keys the entry by its first argument, not by the
// entry's own name, and replaces the strata. Strata given at 1010 and 1000 come back ordered 1000
// first.
TEST(StandardStratumManagerTest, EntriesAreMadeOnDemandAndReplacedNotExtended)
{
    CStandardStratumManager manager;
    CWellStandardStratum* made = manager.GetWellStandardStratum("北1-1");
    EXPECT_EQ(made->GetWellStratumCount(), 0);
    EXPECT_EQ(manager.GetWellStandardStratum("北1-1"), made);

    manager.AddWellStandardStratum(
        "北1-1", Entry("别的井", {Stratum(1, 1000.0), Stratum(2, 1010.0), Stratum(3, 990.0)}));
    manager.AddWellStandardStratum("北1-1", Entry("别的井", {Stratum(9, 1200.0)}));
    CWellStandardStratum* entry = manager.GetWellStandardStratum("北1-1");
    EXPECT_EQ(entry->GetWellName(), CString("北1-1"));
    ASSERT_EQ(entry->GetWellStratumCount(), 1);
    EXPECT_EQ(entry->GetWellStratum(0)->m_iStratumID, 9);

    manager.AddWellStandardStratum("北1-2", Entry("", {Stratum(2, 1010.0), Stratum(1, 1000.0)}));
    EXPECT_EQ(manager.GetWellStandardStratum("北1-2")->GetWellStratum(0)->m_iStratumID, 1);
    EXPECT_EQ(WellNames(manager), (std::vector<CString>{"北1-1", "北1-2"}));
}

// Set renames the existing 北1-1 to 北1-9 and sorts its strata. For an unknown well it makes no
// entry.
TEST(StandardStratumManagerTest, SetRenamesAnExistingEntryAndMakesNone)
{
    CStandardStratumManager manager;
    manager.GetWellStandardStratum("北1-1");
    manager.SetWellStandardStratum("北1-1", Entry("北1-9", {Stratum(2, 1010.0), Stratum(1, 1000.0)}));
    manager.SetWellStandardStratum("北1-5", Entry("北1-5", {Stratum(1, 1000.0)}));
    EXPECT_EQ(WellNames(manager), (std::vector<CString>{"北1-9"}));
    EXPECT_EQ(manager.GetWellStandardStrata()[0].GetWellStratum(0)->m_iStratumID, 1);
}

// Clearing empties 北1-1's strata but keeps the entry; deleting removes it. Names with no entry are
// ignored by both.
TEST(StandardStratumManagerTest, ClearingAWellKeepsItsEntryAndDeletingRemovesIt)
{
    CStandardStratumManager manager;
    manager.AddWellStandardStratum("北1-1", Entry("", {Stratum(1, 1000.0)}));
    manager.AddWellStandardStratum("北1-2", Entry("", {Stratum(1, 1000.0)}));
    manager.ClearWellStandardStratum("北1-1");
    manager.ClearWellStandardStratum("南2-1");
    EXPECT_EQ(WellNames(manager), (std::vector<CString>{"北1-1", "北1-2"}));
    EXPECT_EQ(manager.GetWellStandardStrata()[0].GetWellStratumCount(), 0);

    manager.DeleteWellData("北1-1");
    manager.DeleteWellData("南2-1");
    EXPECT_EQ(WellNames(manager), (std::vector<CString>{"北1-2"}));
}

class StandardStratumFileTest : public ::testing::Test {
protected:
    CStandardStratumManager& Manager() { return *m_field.Root().GetStandardStratumManager(); }
    void Write(const std::vector<Record>& records)
    {
        ASSERT_TRUE(rawrecords::Write(m_field.Project().SettingsFile(kFileName), records));
    }

    ProjectWithWells m_field{"北1-1", "北1-2"};
};

// The colour sets a high byte and the distance is -0.0, so the test can check these survive the
// file bit for bit. All three entries are saved, but a second root reading the file drops 南2-1.
// The strata come back ordered by top, putting the full one at index 1.
TEST_F(StandardStratumFileTest, RoundTripsEveryFieldAndDropsWellsTheDatabaseLost)
{
    STDSTRATUM full = Stratum(4, 1012.5, "萨一组");
    full.m_strCurveType = "GR";
    full.m_Color = RGB(0x12, 0x34, 0x56) | 0x78000000U;
    full.m_dDistance = -0.0;
    Manager().AddWellStandardStratum("北1-2", Entry("", {full, Stratum(1, 1000.0, "萨零组")}));
    Manager().GetWellStandardStratum("北1-1");
    Manager().AddWellStandardStratum("南2-1", Entry("", {Stratum(1, 900.0)}));
    Manager().SaveConFile();

    const std::vector<Record> records = rawrecords::Read(m_field.Project().SettingsFile(kFileName));
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[0], kBegin);
    EXPECT_EQ(records[1], (Record{settings::kValueRecord, {"m_vectorStandardStratum", 3}}));
    EXPECT_EQ(records[2], (Record{settings::kBeginRecord, {"CWellStandardStratum"}}));
    // Records 3 and 4 hold the well name and the strata count, so the first stratum block opens at
    // 5.
    EXPECT_EQ(records[5], (Record{settings::kBeginRecord, {"STDSTRATUM"}}));
    EXPECT_EQ(records.back(), kEnd);

    CORQLogDataManager reader;
    reader.SetWellDataMan(&m_field.Database());
    CStandardStratumManager& read = *reader.GetStandardStratumManager();
    read.ReadConFile();
    ASSERT_EQ(WellNames(read), (std::vector<CString>{"北1-2", "北1-1"}));
    const CWellStandardStratum& well = read.GetWellStandardStrata()[0];
    ASSERT_EQ(well.GetWellStratumCount(), 2);
    const STDSTRATUM& back = *well.GetWellStratum(1);
    EXPECT_EQ(back.m_strStratumName, CString("萨一组"));
    EXPECT_EQ(back.m_strCurveType, CString("GR"));
    EXPECT_EQ(back.m_Color, full.m_Color);
    EXPECT_EQ(back.m_dTopDepth, 1012.5);
    EXPECT_EQ(back.m_dThick, 5.0);
    EXPECT_TRUE(std::signbit(back.m_dDistance));
    EXPECT_EQ(back.m_iStratumID, 4);
    EXPECT_EQ(read.GetWellStandardStrata()[1].GetWellStratumCount(), 0);
}

// The strata keep the file's order, and the unknown key 未知 is skipped. The second block has no id,
// so it keeps 7 from the first block.
TEST_F(StandardStratumFileTest, StrataKeepTheFileOrderAndAMissingFieldCarriesOver)
{
    Write({kBegin,
           {settings::kValueRecord, {"m_vectorStandardStratum", 1}},
           {settings::kBeginRecord, {"CWellStandardStratum"}},
           {settings::kValueRecord, {"m_strWellName", "北1-1"}},
           {settings::kValueRecord, {"m_vectorWellStdStratum", 2}},
           {settings::kBeginRecord, {"STDSTRATUM"}},
           {settings::kValueRecord, {"m_strStratumName", "下"}},
           {settings::kValueRecord, {"m_iStratumID", 7}},
           kEnd,
           {settings::kBeginRecord, {"STDSTRATUM"}},
           {settings::kValueRecord, {"m_strStratumName", "上"}},
           {settings::kValueRecord, {"未知", 1}},
           kEnd,
           kEnd,
           kEnd});
    Manager().ReadConFile();
    const CWellStandardStratum& well = Manager().GetWellStandardStrata().at(0);
    ASSERT_EQ(well.GetWellStratumCount(), 2);
    EXPECT_EQ(well.GetWellStratum(0)->m_strStratumName, CString("下"));
    EXPECT_EQ(well.GetWellStratum(1)->m_strStratumName, CString("上"));
    EXPECT_EQ(well.GetWellStratum(1)->m_iStratumID, 7);
}

// A count of 0, or a file without a begin record, leaves the 北1-1 entry in place; a count of -2
// empties the list.
TEST_F(StandardStratumFileTest, AFileWithoutEntriesOrWithoutABeginKeepsWhatIsHeld)
{
    Manager().GetWellStandardStratum("北1-1");
    Write({kBegin, {settings::kValueRecord, {"m_vectorStandardStratum", 0}}, kEnd});
    Manager().ReadConFile();
    Write({{settings::kValueRecord, {"m_vectorStandardStratum", 1}}, kEnd});
    Manager().ReadConFile();
    EXPECT_EQ(WellNames(Manager()), (std::vector<CString>{"北1-1"}));

    Write({kBegin, {settings::kValueRecord, {"m_vectorStandardStratum", -2}}, kEnd});
    Manager().ReadConFile();
    EXPECT_TRUE(Manager().GetWellStandardStrata().empty());
}

// Counts larger than what follows end with the file: what was there is kept.
TEST_F(StandardStratumFileTest, CountsBeyondTheEndOfTheFileKeepWhatWasRead)
{
    // Both counts far exceed the records, yet reading stops at the end of the file and keeps the
    // one entry and the one stratum read.
    Write({kBegin,
           {settings::kValueRecord, {"m_vectorStandardStratum", 1000000}},
           {settings::kBeginRecord, {"CWellStandardStratum"}},
           {settings::kValueRecord, {"m_strWellName", "北1-1"}},
           {settings::kValueRecord, {"m_vectorWellStdStratum", 2000000000}},
           {settings::kBeginRecord, {"STDSTRATUM"}},
           {settings::kValueRecord, {"m_iStratumID", 1}},
           kEnd});
    Manager().ReadConFile();
    ASSERT_EQ(WellNames(Manager()), (std::vector<CString>{"北1-1"}));
    EXPECT_EQ(Manager().GetWellStandardStrata()[0].GetWellStratumCount(), 1);
}

}  // namespace
