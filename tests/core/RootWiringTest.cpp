#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/CORQLogDataManager.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"

namespace {

constexpr const char* kWiredFiles[] = {"GroupData.cfg", "StandardStratum.cfg", "CompareWellData.cfg",
                                       "AutoManager.cfg"};

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

STDSTRATUM Stratum(int id, double top)
{
    STDSTRATUM stratum;
    stratum.m_iStratumID = id;
    stratum.m_dTopDepth = top;
    stratum.m_dThick = 5.0;
    return stratum;
}

// Gives each of the managers something for both wells.
void Fill(CORQLogDataManager& root, const char* first, const char* second)
{
    root.GetStandardStratumManager()->GetWellStandardStratum(first)->AddWellStratum(Stratum(1, 1000.0));
    root.GetStandardStratumManager()->GetWellStandardStratum(second)->AddWellStratum(Stratum(1, 1100.0));
    root.GetCompareWellManager()->AddCompareData(first, second);
    root.GetCompareWellManager()->AddCompareData(second, first);
    GROUPDATA group;
    group.m_strGroupName = "剖面一";
    group.m_vectorOneGroup = {first, second};
    root.GetGroupDataManager()->AddWellGroup(group);
    root.GetAutoStratumManager()->AddStandard(first);
    root.GetAutoStratumManager()->AddCompare(second);
}

TEST(RootWiringTest, GettersHandOutTheRootsOwnManagersWiredBackToIt)
{
    CORQLogDataManager root;
    EXPECT_EQ(root.GetStandardStratumManager(), root.GetStandardStratumManager());
    EXPECT_EQ(root.GetStandardStratumManager()->GetORQLogDataManager(), &root);
    EXPECT_EQ(root.GetCompareWellManager()->GetORQLogDataManager(), &root);
    EXPECT_EQ(root.GetAutoStratumManager()->GetORQLogDataManager(), &root);
    EXPECT_EQ(root.GetGroupDataManager(), root.GetGroupDataManager());
}

TEST(RootWiringTest, SaveAndLoadCarryEveryManagerAndClearEmptiesThem)
{
    ProjectWithWells field{"北1-1", "北1-2"};
    CORQLogDataManager& root = field.Root();
    Fill(root, "北1-1", "北1-2");
    root.SaveDataToFile();
    for (const char* name : kWiredFiles)
        EXPECT_TRUE(std::filesystem::exists(field.Project().SettingsFile(name))) << name;

    root.SetGradeSandGroup(3);
    root.ClearData();
    EXPECT_TRUE(root.GetStandardStratumManager()->GetWellStandardStrata().empty());
    EXPECT_EQ(root.GetCompareWellManager()->GetDataCount(), 0);
    EXPECT_EQ(root.GetGroupDataManager()->GetGroupCount(), 0);
    EXPECT_TRUE(root.GetAutoStratumManager()->GetStandardArray().IsEmpty());
    EXPECT_TRUE(root.GetAutoStratumManager()->GetCompareArray().IsEmpty());
    EXPECT_EQ(root.GetGradeSandGroup(), 3);

    root.LoadDataFromFile();
    EXPECT_EQ(root.GetStandardStratumManager()->GetWellStandardStrata().size(), 2u);
    EXPECT_EQ(root.GetCompareWellManager()->GetDataCount(), 2);
    EXPECT_EQ(root.GetGroupDataManager()->GetGroupCount(), 1);
    EXPECT_EQ(root.GetAutoStratumManager()->GetStandardArray().GetSize(), 1);
    EXPECT_EQ(root.GetAutoStratumManager()->GetCompareArray().GetSize(), 1);
}

TEST(RootWiringTest, DeletingAWellReachesEveryManager)
{
    CORQLogDataManager root;
    Fill(root, "北1-1", "北1-2");
    root.DeleteData("北1-2");
    EXPECT_EQ(root.GetStandardStratumManager()->GetWellStandardStrata().size(), 1u);
    EXPECT_EQ(root.GetCompareWellManager()->GetDataCount(), 0);
    EXPECT_EQ(root.GetGroupDataManager()->GetBeginItr()->m_vectorOneGroup, (std::vector<CString>{"北1-1"}));
    EXPECT_EQ(root.GetAutoStratumManager()->IsStandard("北1-1"), 1);
    EXPECT_TRUE(root.GetAutoStratumManager()->GetCompareArray().IsEmpty());
}

// Without a database there is nothing to check well names against: every entry is read, and
// the next save writes back what the files held.
TEST(RootWiringTest, WithoutADatabaseEveryEntryIsReadAndSavedBackUnchanged)
{
    ScratchProject project;
    {
        CORQLogDataManager writer;
        Fill(writer, "北1-1", "南2-1");
        writer.SaveDataToFile();
    }
    std::vector<std::string> before;
    for (const char* name : kWiredFiles) before.push_back(Bytes(project.SettingsFile(name)));

    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "registered root" : "no registered root");
        CORQLogDataManager root;
        if (registered) AfxSetORQLogDataManager(&root);
        root.LoadDataFromFile();
        EXPECT_EQ(root.GetStandardStratumManager()->GetWellStandardStrata().size(), 2u);
        EXPECT_EQ(root.GetCompareWellManager()->GetCompareWellName("北1-1", 0), CString("南2-1"));
        EXPECT_EQ(root.GetGroupDataManager()->GetBeginItr()->m_vectorOneGroup.size(), 2u);
        EXPECT_EQ(root.GetAutoStratumManager()->IsCompare("南2-1"), 1);
        root.SaveDataToFile();
        AfxSetORQLogDataManager(nullptr);
        for (std::size_t i = 0; i < std::size(kWiredFiles); ++i) {
            EXPECT_EQ(Bytes(project.SettingsFile(kWiredFiles[i])), before[i]) << kWiredFiles[i];
        }
    }
}

}  // namespace
