#include "perforation/CSchemeManager.h"

#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"
#include "support/ScratchProject.h"

namespace {

CStringArray List(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items) list.Add(item);
    return list;
}

struct ClassWideLists {
    CStringArray finish, shootType, remark, request, type;
    friend bool operator==(const ClassWideLists&, const ClassWideLists&) = default;
};

ClassWideLists ListsSeenBy(const CSchemeManager& scheme)
{
    ClassWideLists lists;
    scheme.GetArrayFinish(lists.finish);
    scheme.GetArrayShootType(lists.shootType);
    scheme.GetArrayRemark(lists.remark);
    scheme.GetArrayRequest(lists.request);
    scheme.GetArrayType(lists.type);
    return lists;
}

void SetLists(CSchemeManager& scheme, const ClassWideLists& lists)
{
    scheme.SetArrayFinish(lists.finish);
    scheme.SetArrayShootType(lists.shootType);
    scheme.SetArrayRemark(lists.remark);
    scheme.SetArrayRequest(lists.request);
    scheme.SetArrayType(lists.type);
}

// The lists live as long as the library: every test starts them empty.
class SchemeManagerTest : public ::testing::Test {
protected:
    SchemeManagerTest() { SetLists(m_scheme, {}); }
    ~SchemeManagerTest() override { SetLists(m_scheme, {}); }

    CSchemeManager m_scheme;
};

void FillMembers(CSchemeManager& scheme)
{
    scheme.m_strWellName = "北1-1";
    scheme.m_strWellNameOther = "北1-2";
    scheme.m_strType = "压裂";
    scheme.m_strFinish = "射孔完井";
    scheme.m_strShootType = "限流";
    scheme.m_strRequest = "要求";
    scheme.m_strRemark = "";
    scheme.m_strWater = "12.5";
    scheme.m_strOil = "3";
    scheme.m_strDistance = "0.8";
    scheme.m_strDepth = "1203.4";
    scheme.m_strWorker = "张三";
    scheme.m_strWorkDate = "2024-05-06";
    scheme.m_strChecker = "李四";
    scheme.m_strBoss = "王五";
    scheme.m_iSandType = 3;
}

bool SameMembers(const CSchemeManager& a, const CSchemeManager& b)
{
    return a.m_strWellName == b.m_strWellName && a.m_strWellNameOther == b.m_strWellNameOther &&
           a.m_strType == b.m_strType && a.m_strFinish == b.m_strFinish &&
           a.m_strShootType == b.m_strShootType && a.m_strRequest == b.m_strRequest &&
           a.m_strRemark == b.m_strRemark && a.m_strWater == b.m_strWater && a.m_strOil == b.m_strOil &&
           a.m_strDistance == b.m_strDistance && a.m_strDepth == b.m_strDepth &&
           a.m_strWorker == b.m_strWorker && a.m_strWorkDate == b.m_strWorkDate &&
           a.m_strChecker == b.m_strChecker && a.m_strBoss == b.m_strBoss && a.m_iSandType == b.m_iSandType;
}

TEST_F(SchemeManagerTest, ListsBelongToTheClassAndCopiesTakeOnlyTheMembers)
{
    CSchemeManager other;
    EXPECT_TRUE(SameMembers(other, m_scheme));
    EXPECT_TRUE(other.m_strBoss.IsEmpty());
    EXPECT_EQ(other.m_iSandType, 0);

    const ClassWideLists lists{List({"射孔完井"}), List({"限流", "定向"}), List({"备注"}), List({}),
                               List({"压裂"})};
    SetLists(m_scheme, lists);
    EXPECT_EQ(ListsSeenBy(other), lists);

    // A Get replaces what the argument held.
    CStringArray got = List({"old"});
    other.GetArrayShootType(got);
    EXPECT_EQ(got, lists.shootType);

    FillMembers(m_scheme);
    CSchemeManager copy(m_scheme);
    EXPECT_TRUE(SameMembers(copy, m_scheme));
    other = m_scheme;
    EXPECT_TRUE(SameMembers(other, m_scheme));
    EXPECT_EQ(ListsSeenBy(copy), lists);
}

TEST_F(SchemeManagerTest, NestedBlockRoundTripsMembersAndLists)
{
    const ScratchProject project;
    FillMembers(m_scheme);
    const ClassWideLists lists{List({"a", "", "射孔"}), List({}), List({"备注"}), List({"r1", "r2"}),
                               List({"t"})};
    SetLists(m_scheme, lists);
    const bool written = settings::WriteFile("Scheme.cfg", nullptr, [this](CKVMFile& file) {
        settings::WriteKey(file, "m_Scheme");
        m_scheme.SaveConFile(file);
        settings::WriteValue(file, "m_iAfter", 9);
    });
    ASSERT_TRUE(written);

    // The block's layout: begin, sixteen members, five lists, end.
    const std::vector<rawrecords::Record> records = rawrecords::Read(project.SettingsFile("Scheme.cfg"));
    ASSERT_EQ(records.size(), 1u + 1 + 1 + 16 + 5 + 1 + 1 + 1);
    using Elements = std::vector<rawrecords::Element>;
    const Elements block[] = {
        {"m_strWellName", "北1-1"},
        {"m_strWellNameOther", "北1-2"},
        {"m_strType", "压裂"},
        {"m_strFinish", "射孔完井"},
        {"m_strShootType", "限流"},
        {"m_strRequest", "要求"},
        {"m_strRemark", ""},
        {"m_strWater", "12.5"},
        {"m_strOil", "3"},
        {"m_strDistance", "0.8"},
        {"m_strDepth", "1203.4"},
        {"m_strWorker", "张三"},
        {"m_strWorkDate", "2024-05-06"},
        {"m_strChecker", "李四"},
        {"m_strBoss", "王五"},
        {"m_iSandType", 3},
        {"m_strarrayFinish", 3, "a", "", "射孔"},
        {"m_strarrayShootType", 0},
        {"m_strarrayRemark", 1, "备注"},
        {"m_strarrayRequest", 2, "r1", "r2"},
        {"m_strarrayType", 1, "t"},
    };
    EXPECT_EQ(records[2], (rawrecords::Record{settings::kBeginRecord, {}}));
    for (std::size_t i = 0; i < std::size(block); ++i) {
        EXPECT_EQ(records[3 + i].number, settings::kValueRecord) << i;
        EXPECT_EQ(records[3 + i].elements, block[i]) << i;
    }
    EXPECT_EQ(records[24].number, settings::kEndRecord);

    SetLists(m_scheme, {List({"x"}), List({"y"}), List({"z"}), List({"w"}), List({"v"})});
    CSchemeManager reader;
    int after = 0;
    const bool read = settings::ReadFile("Scheme.cfg", [&](CKVMFile& file, const CString& key) {
        if (key == "m_Scheme") settings::ReadNestedObject(file, [&](CKVMFile& f) { reader.ReadConFile(f); });
        if (key == "m_iAfter") file.GetRecordElement(1, after);
        return true;
    });
    ASSERT_TRUE(read);
    EXPECT_TRUE(SameMembers(reader, m_scheme));
    EXPECT_EQ(ListsSeenBy(reader), lists);
    EXPECT_EQ(after, 9);  // the block ends at its own end record
}

TEST_F(SchemeManagerTest, BlockWithoutSomeKeysKeepsThoseValues)
{
    const ScratchProject project;
    FillMembers(m_scheme);
    SetLists(m_scheme, {List({"keep"}), List({}), List({}), List({}), List({})});
    using rawrecords::Record;
    ASSERT_TRUE(
        rawrecords::Write(project.SettingsFile("Scheme.cfg"),
                          {{settings::kBeginRecord, {}},
                           {settings::kValueRecord, {"m_strBoss", "赵六"}},
                           {settings::kValueRecord, {"m_strarrayRemark", 1, "新"}},
                           {settings::kValueRecord, {"m_strWater", 5}},  // an int where a text belongs
                           {settings::kEndRecord, {}},
                           {settings::kEndRecord, {}}}));
    CSchemeManager expected = m_scheme;
    expected.m_strBoss = "赵六";
    CKVMFile file;
    ASSERT_NE(file.Open(project.SettingsFile("Scheme.cfg").c_str(), CKVMFile::modeRead), 0);
    ASSERT_NE(file.ReadNextRecord(), 0);
    m_scheme.ReadConFile(file);
    EXPECT_TRUE(SameMembers(m_scheme, expected));
    EXPECT_EQ(ListsSeenBy(m_scheme), (ClassWideLists{List({"keep"}), {}, List({"新"}), {}, {}}));
}

}  // namespace
