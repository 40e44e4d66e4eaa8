#include "perforation/CFractureParamManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"

namespace {

constexpr float kNoValue = 3.4028234663852886e38f;
constexpr const char* kFileName = "FractureParam.cfg";

FRACTUREPARAM Layer(const char* name, float sand, float slot)
{
    FRACTUREPARAM record;
    record.SetLayerName(name);
    record.m_fSand = sand;
    record.m_fSlot = slot;
    return record;
}

TEST(FractureParamTest, LookUpsFindTheFirstRecordOfALayerByItsExactBytes)
{
    static_assert(sizeof(FRACTUREPARAM) == 16);
    EXPECT_EQ(std::numeric_limits<float>::max(), kNoValue);
    CFractureParam well;
    EXPECT_EQ(well.GetSand("萨1"), kNoValue);
    EXPECT_EQ(well.GetSlot("萨1"), kNoValue);
    well.AddData(FRACTUREPARAM());
    well.AddData(Layer("萨1", 1.5f, 2.5f));
    well.AddData(Layer("萨1", 9.0f, 9.0f));
    well.AddData(Layer("s1", 3.0f, 4.0f));
    EXPECT_EQ(well.GetSand(""), kNoValue);
    EXPECT_EQ(well.GetSlot(""), kNoValue);
    EXPECT_EQ(well.GetDataCount(), 3);
    EXPECT_EQ(well.GetSand("萨1"), 1.5f);
    EXPECT_EQ(well.GetSlot("萨1"), 2.5f);
    for (const char* other : {"S1", "s1 ", "萨2"}) {
        EXPECT_EQ(well.FindData(other), -1) << other;
        EXPECT_EQ(well.GetSand(other), kNoValue) << other;
    }
    well.SetData(1, Layer("萨2", 7.0f, 8.0f));
    EXPECT_EQ(well.FindData("萨1"), -1);
    EXPECT_EQ(well.GetSlot("萨2"), 8.0f);
    EXPECT_THROW(well.SetData(3, Layer("x", 0.0f, 0.0f)), CInvalidArgException);
    EXPECT_THROW(well.SetData(-1, Layer("x", 0.0f, 0.0f)), CInvalidArgException);
    EXPECT_EQ(well.GetDataCount(), 3);
}

TEST(FractureParamTest, LongLayerNamesAreCutAtAWholeCharacter)
{
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"abcdefghij", "abcdefg"}, {"萨尔图油层", "萨尔图"}, {"a萨尔图", "a萨尔图"}, {"ab萨尔图", "ab萨尔"}};
    for (const auto& c : cases) {
        const FRACTUREPARAM record = Layer(c.given, 1.0f, 2.0f);
        EXPECT_EQ(record.GetLayerName(), CString(c.kept)) << c.given;
        EXPECT_TRUE(record.IsLayer(c.given));
    }
}

TEST(FractureParamTest, ShortBlocksKeepTheRestOfTheRecordBefore)
{
    FRACTUREPARAM record = Layer("萨1", 1.0f, 2.0f);
    const auto longer = Layer("abcdefg", 5.0f, 6.0f).ToBytes();
    record.OverlayBytes(longer.data(), 10);
    EXPECT_EQ(record.GetLayerName(), CString("abcdefg"));
    EXPECT_NE(record.m_fSand, 5.0f);
    EXPECT_EQ(record.m_fSlot, 2.0f);
    // Eight name bytes without a NUL end at the field.
    const unsigned char full[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    record.OverlayBytes(full, sizeof full);
    EXPECT_EQ(record.GetLayerName(), CString("ABCDEFGH"));
}

TEST(FractureParamManagerTest, ObjectsAreMadeOnDemandAndTheFirstOfAWellIsRemoved)
{
    CFractureParamManager manager;
    CFractureParam* made = manager.GetFractureParam("北1");
    EXPECT_EQ(made->GetWellName(), CString("北1"));
    EXPECT_EQ(manager.GetFractureParam("北1"), made);
    manager.GetFractureParam("北2");
    EXPECT_EQ(manager.FindData("北2"), 1);
    manager.DeleteWellData("北1");
    EXPECT_EQ(manager.FindData("北2"), 0);
    EXPECT_EQ(manager.GetDataCount(), 1);
    manager.SetWellName("北2");
    EXPECT_EQ(manager.GetWellName(), CString("北2"));
}

TEST(FractureParamManagerTest, SavedValuesReadBackBitForBitAndUnknownWellsAreDropped)
{
    ProjectWithWells field({"北1", "北2"});
    CFractureParamManager& manager = *field.Root().GetFractureParamManager();
    FRACTUREPARAM odd = Layer("萨1", -0.0f, std::numeric_limits<float>::quiet_NaN());
    odd.m_strLayerName[6] = 'x';  // bytes after the NUL travel with the record
    manager.GetFractureParam("北2")->AddData(odd);
    manager.GetFractureParam("北2")->AddData(Layer("葡1", 1.25f, kNoValue));
    manager.GetFractureParam("gone")->AddData(Layer("萨1", 1.0f, 1.0f));
    manager.GetFractureParam("北1");
    manager.SaveConFile();

    CFractureParamManager read;
    read.SetORQLogDataManager(&field.Root());
    read.ReadConFile();
    ASSERT_EQ(read.GetDataCount(), 2);
    const CFractureParam* well = read.GetData(0);
    EXPECT_EQ(well->GetWellName(), CString("北2"));
    ASSERT_EQ(well->GetDataCount(), 2);
    EXPECT_EQ(well->GetData(0)->ToBytes(), odd.ToBytes());
    EXPECT_EQ(well->GetSand("葡1"), 1.25f);
    EXPECT_EQ(well->GetSlot("葡1"), kNoValue);
    EXPECT_EQ(read.GetData(1)->GetDataCount(), 0);
}

TEST(FractureParamManagerTest, FileListsKeepRepeatedLayersAndShortBlocks)
{
    ProjectWithWells field({"A"});
    {
        CKVMFile file;
        ASSERT_TRUE(file.Open(field.Project().SettingsFile(kFileName).c_str(), CKVMFile::modeWrite));
        settings::WriteBegin(file);
        settings::WriteValue(file, "m_DataArray", 1);
        settings::WriteBegin(file);
        settings::WriteValue(file, "m_strWellName", "A");
        file.SetRecordNumber(settings::kValueRecord);
        file.AddRecordElement("m_vectorFracture");
        file.AddRecordElement(4);
        const auto first = Layer("s1", 1.0f, 2.0f).ToBytes();
        const auto second = Layer("s1", 3.0f, 4.0f).ToBytes();
        const auto renamed = Layer("s2", 0.0f, 0.0f).ToBytes();
        file.AddRecordElement(first.data(), first.size());
        file.AddRecordElement(second.data(), second.size());
        file.AddRecordElement(renamed.data(), 8);  // a name alone: the values stay those before
        file.WriteNextRecord();
        settings::WriteEnd(file);
        settings::WriteEnd(file);
        ASSERT_TRUE(file.Close());
    }
    CFractureParamManager& manager = *field.Root().GetFractureParamManager();
    manager.ReadConFile();
    ASSERT_EQ(manager.GetDataCount(), 1);
    const CFractureParam* well = manager.GetData(0);
    // The count claimed four blocks: the list ends with the third, the first missing one.
    ASSERT_EQ(well->GetDataCount(), 3);
    EXPECT_EQ(well->GetSand("s1"), 1.0f);
    EXPECT_EQ(well->GetData(1)->m_fSand, 3.0f);
    EXPECT_EQ(well->GetSand("s2"), 3.0f);
    EXPECT_EQ(well->GetSlot("s2"), 4.0f);
}

TEST(FractureParamManagerTest, WithoutDatabaseEveryObjectIsKept)
{
    ScratchProject project;
    CFractureParamManager manager;
    manager.GetFractureParam("A")->AddData(Layer("s1", 1.0f, 2.0f));
    manager.SaveConFile();
    CFractureParamManager read;
    read.ReadConFile();
    ASSERT_EQ(read.GetDataCount(), 1);
    EXPECT_EQ(read.GetData(0)->GetSlot("s1"), 2.0f);
}

}  // namespace
