#include "core/SettingsFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"
#include "utility/ProjectPath.h"

namespace {

// What a typical owner keeps: a few scalars, a string list and a list of nested objects.
struct Item {
    int m_iValue = -1;
};

struct Owner {
    int m_iGradeGroup = -1;
    double m_dDepth = -1;
    float m_fAngle = -1;
    CString m_strName = "unset";
    CStringArray m_strarrayWells;
    std::vector<Item> m_vectorItems;
    Item m_itemNested;

    void ReadItem(CKVMFile& file, Item& item)
    {
        settings::ReadObject(file, [&item](CKVMFile& f, const CString& key) {
            if (key == "m_iValue") f.GetRecordElement(1, item.m_iValue);
            return true;
        });
    }

    bool OnValue(CKVMFile& file, const CString& key)
    {
        if (key == "m_iGradeGroup") {
            file.GetRecordElement(1, m_iGradeGroup);
        } else if (key == "m_dDepth") {
            file.GetRecordElement(1, m_dDepth);
        } else if (key == "m_fAngle") {
            file.GetRecordElement(1, m_fAngle);
        } else if (key == "m_strName") {
            file.GetRecordElement(1, m_strName);
        } else if (key == "m_strarrayWells") {
            settings::ReadStringList(file, m_strarrayWells);
        } else if (key == "m_itemNested") {
            settings::ReadNestedObject(file, [this](CKVMFile& f) { ReadItem(f, m_itemNested); });
        } else if (key == "m_vectorItems") {
            int count = 0;
            file.GetRecordElement(1, count);
            settings::ReadObjectList(file, count,
                                     [this](CKVMFile& f) { ReadItem(f, m_vectorItems.emplace_back()); });
        }
        return true;
    }

    bool Read(const char* fileName)
    {
        return settings::ReadFile(fileName,
                                  [this](CKVMFile& file, const CString& key) { return OnValue(file, key); });
    }
};

void WriteItem(CKVMFile& file, int value)
{
    settings::WriteBegin(file);
    settings::WriteValue(file, "m_iValue", value);
    settings::WriteEnd(file);
}

// Raw records, for files no writer of ours would produce.
void WriteRecord(CKVMFile& file, unsigned short number, const char* key = nullptr, int value = 0)
{
    file.SetRecordNumber(number);
    if (key) {
        file.AddRecordElement(key);
        file.AddRecordElement(value);
    }
    file.WriteNextRecord();
}

class SettingsFileTest : public ::testing::Test {
protected:
    // Writes the records that body writes, as they are, into Log/Sys/Test.cfg.
    void WriteRaw(const std::function<void(CKVMFile&)>& body)
    {
        CKVMFile file;
        ASSERT_NE(file.Open(m_project.SettingsFile("Test.cfg").c_str(), CKVMFile::modeWrite), 0);
        body(file);
        ASSERT_NE(file.Close(), 0);
    }

    ScratchProject m_project;
    Owner m_owner;
};

TEST_F(SettingsFileTest, WrittenFileReadsBack)
{
    CStringArray wells;
    wells.Add("北1-1");
    wells.Add("");
    const bool written = settings::WriteFile("Test.cfg", "Start", [&](CKVMFile& file) {
        settings::WriteValue(file, "m_iGradeGroup", 3);
        settings::WriteValue(file, "m_dDepth", 1203.5);
        settings::WriteValue(file, "m_fAngle", 0.25f);
        settings::WriteValue(file, "m_strName", "油组");
        settings::WriteStringList(file, "m_strarrayWells", wells);
        settings::WriteKey(file, "m_itemNested");
        WriteItem(file, 7);
        settings::WriteValue(file, "m_vectorItems", 2);
        WriteItem(file, 10);
        WriteItem(file, 11);
    });
    ASSERT_TRUE(written);
    EXPECT_EQ(settings::FilePath("Test.cfg"), m_project.SettingsFile("Test.cfg"));

    ASSERT_TRUE(m_owner.Read("Test.cfg"));
    EXPECT_EQ(m_owner.m_iGradeGroup, 3);
    EXPECT_EQ(m_owner.m_dDepth, 1203.5);
    EXPECT_EQ(m_owner.m_fAngle, 0.25f);
    EXPECT_EQ(m_owner.m_strName, CString("油组"));
    EXPECT_EQ(m_owner.m_strarrayWells, wells);
    EXPECT_EQ(m_owner.m_itemNested.m_iValue, 7);
    ASSERT_EQ(m_owner.m_vectorItems.size(), 2u);
    EXPECT_EQ(m_owner.m_vectorItems[1].m_iValue, 11);

    // The begin record carries the given text.
    CKVMFile file;
    ASSERT_NE(file.Open(m_project.SettingsFile("Test.cfg").c_str(), CKVMFile::modeRead), 0);
    ASSERT_NE(file.ReadNextRecord(), 0);
    CString beginText;
    EXPECT_EQ(file.GetRecordNumber(), settings::kBeginRecord);
    file.GetRecordElement(0, beginText);
    EXPECT_EQ(beginText, CString("Start"));
}

TEST_F(SettingsFileTest, FileStartingWithAValueRecordIsIgnoredWhole)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kValueRecord, "m_iGradeGroup", 1);
        WriteRecord(file, settings::kBeginRecord);
        WriteRecord(file, settings::kValueRecord, "m_iGradeGroup", 2);
        WriteRecord(file, settings::kEndRecord);
    });
    EXPECT_FALSE(m_owner.Read("Test.cfg"));
    EXPECT_EQ(m_owner.m_iGradeGroup, -1);
    EXPECT_FALSE(m_owner.Read("Missing.cfg"));
}

TEST_F(SettingsFileTest, UnknownKeysAndRecordsLeaveTheKnownOnesAlone)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kBeginRecord);
        WriteRecord(file, settings::kValueRecord, "m_iGradeGroup", 4);
        WriteRecord(file, settings::kValueRecord, "m_iUnknown", 5);
        WriteRecord(file, 77, "m_dDepth", 6);          // not a value record
        file.SetRecordNumber(settings::kValueRecord);  // a value record without even a key
        file.WriteNextRecord();
        WriteRecord(file, settings::kValueRecord, "m_igradegroup", 7);  // keys match exactly
        WriteRecord(file, settings::kValueRecord, "m_fAngle", 8);       // an int where a float belongs
        settings::WriteValue(file, "m_strName", "砂岩");
        WriteRecord(file, settings::kEndRecord);
    });
    ASSERT_TRUE(m_owner.Read("Test.cfg"));
    EXPECT_EQ(m_owner.m_iGradeGroup, 4);
    EXPECT_EQ(m_owner.m_strName, CString("砂岩"));
    EXPECT_EQ(m_owner.m_dDepth, -1);
    EXPECT_EQ(m_owner.m_fAngle, -1);
}

TEST_F(SettingsFileTest, FileCutBeforeItsEndKeepsTheValuesReadUpToTheCut)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kBeginRecord);
        settings::WriteValue(file, "m_iGradeGroup", 2);
        settings::WriteValue(file, "m_dDepth", 1500.25);
        settings::WriteValue(file, "m_strName", "to be cut");
        WriteRecord(file, settings::kEndRecord);
    });
    // Cut inside the string record: the end record goes, and the string record with it.
    const std::filesystem::path path = m_project.SettingsFile("Test.cfg");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 8);

    ASSERT_TRUE(m_owner.Read("Test.cfg"));
    EXPECT_EQ(m_owner.m_iGradeGroup, 2);
    EXPECT_EQ(m_owner.m_dDepth, 1500.25);
    EXPECT_EQ(m_owner.m_strName, CString("unset"));
}

TEST_F(SettingsFileTest, ListCountingMoreObjectsThanFollowUsesUpTheNextRecord)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kBeginRecord);
        settings::WriteValue(file, "m_vectorItems", 3);
        WriteItem(file, 1);
        WriteItem(file, 2);
        settings::WriteValue(file, "m_iGradeGroup", 3);  // taken as the list's third turn
        settings::WriteValue(file, "m_dDepth", 4.0);
        WriteRecord(file, settings::kEndRecord);
    });
    ASSERT_TRUE(m_owner.Read("Test.cfg"));
    ASSERT_EQ(m_owner.m_vectorItems.size(), 2u);
    EXPECT_EQ(m_owner.m_vectorItems[0].m_iValue, 1);
    EXPECT_EQ(m_owner.m_vectorItems[1].m_iValue, 2);
    EXPECT_EQ(m_owner.m_iGradeGroup, -1);
    EXPECT_EQ(m_owner.m_dDepth, 4.0);
}

TEST_F(SettingsFileTest, ListCountBeyondTheEndOfTheFileStopsThere)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kBeginRecord);
        settings::WriteValue(file, "m_iGradeGroup", 1);
        settings::WriteValue(file, "m_vectorItems", INT_MAX);
        WriteItem(file, 5);
    });
    ASSERT_TRUE(m_owner.Read("Test.cfg"));
    EXPECT_EQ(m_owner.m_iGradeGroup, 1);
    ASSERT_EQ(m_owner.m_vectorItems.size(), 1u);
    EXPECT_EQ(m_owner.m_vectorItems[0].m_iValue, 5);
}

TEST_F(SettingsFileTest, NestedKeyWithoutItsObjectUsesUpTheNextRecordOnly)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kBeginRecord);
        settings::WriteKey(file, "m_itemNested");
        settings::WriteValue(file, "m_iGradeGroup", 1);  // taken as the object's place, and lost
        settings::WriteValue(file, "m_dDepth", 2.0);
        WriteRecord(file, settings::kEndRecord);
    });
    ASSERT_TRUE(m_owner.Read("Test.cfg"));
    EXPECT_EQ(m_owner.m_itemNested.m_iValue, -1);
    EXPECT_EQ(m_owner.m_iGradeGroup, -1);
    EXPECT_EQ(m_owner.m_dDepth, 2.0);
}

TEST_F(SettingsFileTest, ObjectReaderThatStopsEarlyLeavesItsOwnerAtItsNextRecord)
{
    WriteRaw([](CKVMFile& file) {
        WriteRecord(file, settings::kBeginRecord);
        settings::WriteKey(file, "m_itemNested");
        WriteRecord(file, settings::kBeginRecord);
        settings::WriteValue(file, "m_iValue", 5);
        settings::WriteValue(file, "m_iGradeGroup", 6);  // the item's, passed over
        WriteRecord(file, settings::kEndRecord);
        settings::WriteValue(file, "m_dDepth", 7.0);  // the owner's again
        WriteRecord(file, settings::kEndRecord);
    });
    int itemValue = -1;
    double ownerDepth = -1;
    int ownerGroup = -1;
    const bool read = settings::ReadFile("Test.cfg", [&](CKVMFile& file, const CString& key) {
        if (key == "m_itemNested") {
            settings::ReadNestedObject(file, [&](CKVMFile& f) {
                settings::ReadObject(f, [&](CKVMFile& g, const CString& itemKey) {
                    if (itemKey == "m_iValue") g.GetRecordElement(1, itemValue);
                    return false;  // read enough
                });
            });
        }
        if (key == "m_iGradeGroup") file.GetRecordElement(1, ownerGroup);
        if (key == "m_dDepth") file.GetRecordElement(1, ownerDepth);
        return true;
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(itemValue, 5);
    EXPECT_EQ(ownerGroup, -1);
    EXPECT_EQ(ownerDepth, 7.0);
}

TEST_F(SettingsFileTest, WithoutAProjectNothingIsReadOrWritten)
{
    const bool written = settings::WriteFile(
        "Test.cfg", "Start", [](CKVMFile& file) { settings::WriteValue(file, "m_iGradeGroup", 3); });
    ASSERT_TRUE(written);
    // Even run from inside the project folder, where a relative Log/Sys would find the file.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(m_project.Root());
    const CString project = AfxGetProjectPath();
    AfxSetProjectPath("");
    bool bodyCalled = false;
    EXPECT_FALSE(m_owner.Read("Test.cfg"));
    EXPECT_FALSE(settings::WriteFile("Test.cfg", "Start", [&](CKVMFile&) { bodyCalled = true; }));
    AfxSetProjectPath(project);
    std::filesystem::current_path(workingFolder);
    EXPECT_FALSE(bodyCalled);
    EXPECT_EQ(m_owner.m_iGradeGroup, -1);
}

TEST(SettingsFileWithoutFolderTest, WriteFileWritesNothingWithoutTheSettingsFolder)
{
    ScratchProject project(false);
    bool bodyCalled = false;
    EXPECT_FALSE(settings::WriteFile("Test.cfg", "Start", [&](CKVMFile&) { bodyCalled = true; }));
    EXPECT_FALSE(bodyCalled);
    EXPECT_TRUE(std::filesystem::is_empty(project.Root()));
}

TEST_F(SettingsFileTest, StringListsRoundTrip)
{
    CStringArray many;
    for (int i = 0; i < 2000; ++i) many.Add(i % 2 ? "北1-1" : "");
    CStringArray few;
    few.Add("砂岩");
    const CStringArray lists[] = {CStringArray(), few, many};
    for (const CStringArray& list : lists) {
        WriteRaw([&](CKVMFile& file) { settings::WriteStringList(file, "m_strarrayWells", list); });
        CKVMFile file;
        ASSERT_NE(file.Open(m_project.SettingsFile("Test.cfg").c_str(), CKVMFile::modeRead), 0);
        ASSERT_NE(file.ReadNextRecord(), 0);
        CStringArray read;
        read.Add("already there");
        EXPECT_EQ(settings::ReadStringList(file, read), list.GetSize());
        ASSERT_EQ(read.GetSize(), list.GetSize() + 1);
        read.RemoveAt(0);
        EXPECT_EQ(read, list);
    }
}

TEST_F(SettingsFileTest, StringListTakesOnlyTheStringsTheRecordHolds)
{
    const struct {
        const char* name;
        int count;
        int strings;
        int expectedSize;
    } cases[] = {
        {"huge count", INT_MAX, 2, 2},
        {"negative count", -3, 2, 0},
        {"count below the strings", 1, 2, 1},
    };
    for (const auto& c : cases) {
        WriteRaw([&](CKVMFile& file) {
            file.SetRecordNumber(settings::kValueRecord);
            file.AddRecordElement("m_strarrayWells");
            file.AddRecordElement(c.count);
            for (int i = 0; i < c.strings; ++i) file.AddRecordElement("w");
            file.AddRecordElement(1.5);  // a value of another kind ends the strings too
            file.AddRecordElement("after");
            file.WriteNextRecord();
        });
        CKVMFile file;
        ASSERT_NE(file.Open(m_project.SettingsFile("Test.cfg").c_str(), CKVMFile::modeRead), 0);
        ASSERT_NE(file.ReadNextRecord(), 0);
        CStringArray read;
        EXPECT_EQ(settings::ReadStringList(file, read), c.count) << c.name;
        EXPECT_EQ(read.GetSize(), c.expectedSize) << c.name;
    }
}

}  // namespace
