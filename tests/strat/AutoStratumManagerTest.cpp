#include "strat/CAutoStratumManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/SettingsFile.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"

namespace {

using rawrecords::Record;

constexpr const char* kFileName = "AutoManager.cfg";

std::vector<CString> Names(const CStringArray& list) { return {list.begin(), list.end()}; }

TEST(AutoStratumManagerTest, ListOperationsKeepEachListFreeOfDuplicates)
{
    CAutoStratumManager manager;
    CStringArray names;
    for (const char* name : {"北1-1", "北1-2", "北1-1"}) names.Add(name);
    manager.AddStandard(names);
    manager.AddStandard("北1-2");
    manager.AddCompare(names);
    manager.AddCompare("北1-3");
    EXPECT_EQ(Names(manager.GetStandardArray()), (std::vector<CString>{"北1-1", "北1-2"}));
    EXPECT_EQ(Names(manager.GetCompareArray()), (std::vector<CString>{"北1-1", "北1-2", "北1-3"}));
    EXPECT_EQ(manager.IsStandard("北1-2"), 1);
    EXPECT_EQ(manager.IsStandard("北1-3"), 0);
    EXPECT_EQ(manager.IsCompare("北1-3"), 1);

    manager.DeleteStandard("北1-9");
    manager.DeleteCompare("北1-2");
    EXPECT_EQ(Names(manager.GetCompareArray()), (std::vector<CString>{"北1-1", "北1-3"}));
    manager.DeleteWellData("北1-1");
    EXPECT_EQ(Names(manager.GetStandardArray()), (std::vector<CString>{"北1-2"}));
    EXPECT_EQ(Names(manager.GetCompareArray()), (std::vector<CString>{"北1-3"}));
    manager.ClearStandard();
    manager.ClearCompare();
    EXPECT_TRUE(manager.GetStandardArray().IsEmpty());
    EXPECT_TRUE(manager.GetCompareArray().IsEmpty());
}

TEST(AutoStratumManagerTest, DeletingAWellTakesOnlyItsFirstOccurrence)
{
    CAutoStratumManager manager;
    manager.GetStandardArray().Add("A");
    manager.GetStandardArray().Add("B");
    manager.GetStandardArray().Add("A");
    manager.DeleteWellData("A");
    EXPECT_EQ(Names(manager.GetStandardArray()), (std::vector<CString>{"B", "A"}));
}

TEST(AutoStratumManagerTest, SavedListsReadBackAndReadingTwiceDoublesThem)
{
    ProjectWithWells field{"北1-1", "北1-2", "北1-3"};
    CAutoStratumManager& manager = *field.Root().GetAutoStratumManager();
    manager.AddStandard("北1-1");
    manager.AddStandard("北1-2");
    manager.AddCompare("北1-3");
    manager.SaveConFile();

    CAutoStratumManager reader;
    reader.SetORQLogDataManager(&field.Root());
    reader.ReadConFile();
    EXPECT_EQ(Names(reader.GetStandardArray()), (std::vector<CString>{"北1-1", "北1-2"}));
    EXPECT_EQ(Names(reader.GetCompareArray()), (std::vector<CString>{"北1-3"}));
    reader.ReadConFile();
    EXPECT_EQ(Names(reader.GetStandardArray()), (std::vector<CString>{"北1-1", "北1-2", "北1-1", "北1-2"}));
    EXPECT_EQ(Names(reader.GetCompareArray()), (std::vector<CString>{"北1-3", "北1-3"}));
}

TEST(AutoStratumManagerTest, ReadingKeepsKnownWellsAndSkipsWhatItDoesNotKnow)
{
    ProjectWithWells field{"北1-1", "北1-2"};
    const Record begin{settings::kBeginRecord, {}};
    const Record end{settings::kEndRecord, {}};
    const std::vector<Record> records = {
        begin,
        {settings::kValueRecord,
         {std::string("m_strarrayStandard"), 3, std::string("北1-2"), std::string("南9-9"),
          std::string("北1-1")}},
        {settings::kValueRecord, {std::string("m_unknown"), 1, std::string("北1-1")}},
        {settings::kValueRecord, {std::string("m_strarrayCompare"), 0, std::string("北1-1")}},
        end,
        {settings::kValueRecord, {std::string("m_strarrayCompare"), 1, std::string("北1-1")}},
    };
    ASSERT_TRUE(rawrecords::Write(field.Project().SettingsFile(kFileName), records));
    CAutoStratumManager& manager = *field.Root().GetAutoStratumManager();
    manager.ReadConFile();
    EXPECT_EQ(Names(manager.GetStandardArray()), (std::vector<CString>{"北1-2", "北1-1"}));
    EXPECT_TRUE(manager.GetCompareArray().IsEmpty());

    // A file that does not open with a begin record is left alone.
    ASSERT_TRUE(rawrecords::Write(field.Project().SettingsFile(kFileName), {records[1], end}));
    manager.ClearStandard();
    manager.ReadConFile();
    EXPECT_TRUE(manager.GetStandardArray().IsEmpty());
}

}  // namespace
