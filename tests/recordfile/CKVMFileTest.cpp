/*
 * Tests CKVMFile, which writes and reads files of numbered records. Each record's elements are
 * strings, ints, doubles, floats or byte blocks, and the file carries a magic, a version and a
 * length and checksum for each record. Writing runs Open in write mode, then SetRecordNumber,
 * AddRecordElement calls and WriteNextRecord for each record; only Close puts the new content in
 * place of the old file. Reading runs Open in read mode, then ReadNextRecord and GetRecordElement
 * by index. RawFile and Element build damaged files by hand.
 */
#include "recordfile/CKVMFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "RecordFileTestSupport.h"
#include "recordfile/Crc32c.h"
#include "recordfile/RecordFormat.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"

using namespace recordtest;

namespace {

// The largest finite float, the library's no-value marker.
constexpr double kNoValue = 3.4028234663852886e38;

// Each test gets a fresh scratch folder, with Test.cfg as the path inside it.
class CKVMFileTest : public ::testing::Test {
protected:
    // Declared before m_path, whose initializer reads it, since members are built in declaration
    // order.
    ScratchProject m_folder{false};
    std::filesystem::path m_path = m_folder.Root() / "Test.cfg";
};

TEST_F(CKVMFileTest, EveryKindComesBackBitExact)
{
    std::string longText;
    while (longText.size() < (std::size_t{3} << 20)) longText += "砂岩油组";  // beyond any write block
    Bytes block(300);
    // Each byte is i * 7 cut to 8 bits, so byte 40 is 280 - 256 = 24.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<unsigned char>(i * 7);
    // The records cover negative zero, NaN payloads, signalling NaNs, infinities, denormals and
    // the no-value marker. They also include empty strings and blocks, record numbers 0 and 65535,
    // and records with no elements, so any change of bits would show.
    const std::vector<Record> records = {
        {79, {std::string("Start")}},
        {153, {std::string("m_iGradeGroup"), 3, INT_MIN, INT_MAX, 0, -1}},
        {153,
         {std::string("dDepth"), D(-0.0), D(0.0), DoubleBits{0x7FF8000000001234},
          DoubleBits{0x7FF0000000000001}, DoubleBits{0xFFF0000000000000}, D(kNoValue),
          D(std::numeric_limits<double>::denorm_min()), D(std::numeric_limits<double>::max())}},
        {153,
         {std::string("m_fAngle"), F(-0.0f), FloatBits{0x7FC01234}, FloatBits{0x7F800001},
          F(static_cast<float>(kNoValue)), F(std::numeric_limits<float>::denorm_min())}},
        {153, {std::string("font"), Bytes{}, block, Bytes{0}}},
        {153, {std::string("油组"), std::string(), longText, std::string("\x81\x40")}},
        {0, {}},
        {65535, {std::string("mixed"), 1, D(2.5), F(3.5f), Bytes{4}, std::string("x")}},
        {80, {}},
    };
    // WriteRecords returns non-zero on success.
    ASSERT_NE(WriteRecords(m_path, records), 0);
    EXPECT_EQ(ReadRecords(m_path), records);
    // A good save leaves no temporary file beside the result.
    EXPECT_EQ(FolderEntries(m_folder.Root()), std::vector<std::string>{"Test.cfg"});
}

TEST_F(CKVMFileTest, ManySmallRecordsRoundTrip)
{
    std::vector<Record> records;
    // The keys cycle through 97 suffixes, so many records share a key.
    for (int i = 0; i < 50000; ++i) {  // well past one write block
        records.push_back({153, {std::string("m_dTopDepth") + std::to_string(i % 97), D(i * 0.25), i}});
    }
    ASSERT_NE(WriteRecords(m_path, records), 0);
    EXPECT_EQ(ReadRecords(m_path), records);
}

TEST_F(CKVMFileTest, MissingElementOrOtherKindLeavesTargetUnchanged)
{
    // Element 0 is a string, element 1 an int and element 2 a byte block.
    ASSERT_NE(WriteRecords(m_path, {{153, {std::string("k"), 7, Bytes{1, 2}}}}), 0);
    CKVMFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0);

    CString text("keep");
    int integer = -5;
    double number = 1.5;
    float single = 2.5f;
    unsigned char marker = 0;
    unsigned char* data = &marker;
    std::uint64_t length = 99;
    // Each getter returns 1 only for the index holding its own kind: 0 for text, 1 for int, 2 for
    // bytes. No index holds a double or a float here, so those two never succeed.
    const auto expectUnchanged = [&](int index) {
        EXPECT_EQ(file.GetRecordElement(index, text), index == 0 ? 1 : 0) << index;
        EXPECT_EQ(file.GetRecordElement(index, integer), index == 1 ? 1 : 0) << index;
        EXPECT_EQ(file.GetRecordElement(index, number), 0) << index;
        EXPECT_EQ(file.GetRecordElement(index, single), 0) << index;
        EXPECT_EQ(file.GetRecordElement(index, data, length), index == 2 ? 1 : 0) << index;
    };

    // Before the first read there is no current record.
    expectUnchanged(-1);
    // Before any read the record number is 0.
    EXPECT_EQ(file.GetRecordNumber(), 0);

    ASSERT_NE(file.ReadNextRecord(), 0);
    // Indices outside the three elements, including INT_MIN and INT_MAX, find nothing.
    for (int index : {-1, 3, 4, INT_MAX, INT_MIN}) expectUnchanged(index);
    EXPECT_EQ(text, CString("keep"));
    EXPECT_EQ(integer, -5);
    EXPECT_EQ(number, 1.5);
    EXPECT_EQ(single, 2.5f);
    // A failed byte read leaves both the pointer and the length as they were.
    EXPECT_EQ(data, &marker);
    EXPECT_EQ(length, 99u);

    // Each index answers only to its own kind, in any order of asking.
    for (int index : {2, 0, 1}) expectUnchanged(index);
    EXPECT_EQ(text, CString("k"));
    EXPECT_EQ(integer, 7);
    ASSERT_EQ(length, 2u);
    // The block read back is {1, 2}, so its second byte is 2.
    EXPECT_EQ(data[1], 2);

    // At the end of the file the read fails, the record number falls back to 0 and the old
    // elements are gone; asking again still fails.
    EXPECT_EQ(file.ReadNextRecord(), 0);
    EXPECT_EQ(file.GetRecordNumber(), 0);
    EXPECT_EQ(file.GetRecordElement(0, text), 0);
    EXPECT_EQ(file.ReadNextRecord(), 0);
}

TEST_F(CKVMFileTest, ElementsOfALongRecordInAnyOrder)
{
    Record record{153, std::vector<Element>(40)};
    for (int i = 0; i < 40; ++i) record.elements[i] = i;
    ASSERT_NE(WriteRecords(m_path, {record}), 0);
    CKVMFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0);
    ASSERT_NE(file.ReadNextRecord(), 0);
    // Asks out of order, asks 20 twice, and asks 40, one past the last element, which fails and
    // leaves -1.
    for (int index : {39, 3, 20, 20, 9, 10, 8, 7, 0, 31, 40}) {
        int value = -1;
        EXPECT_EQ(file.GetRecordElement(index, value), index < 40 ? 1 : 0) << index;
        EXPECT_EQ(value, index < 40 ? index : -1);
    }
}

TEST_F(CKVMFileTest, OpenForReadingRefusesWhatIsNotOurRecordFile)
{
    ASSERT_NE(WriteRecords(m_path, {{79, {}}}), 0);
    const std::string valid = ReadBytes(m_path);
    std::string newerVersion = valid;
    // Writes kVersion + 1 into the version's low byte, just after the magic.
    newerVersion[recordformat::kMagic.size()] = static_cast<char>(recordformat::kVersion + 1);
    std::string otherMagic = valid;
    otherMagic[0] = 'X';

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "[Settings]\r\nm_iGradeGroup=3\r\n"},
        {"magic only", valid.substr(0, recordformat::kMagic.size())},
        {"newer version", newerVersion},
        {"other magic", otherMagic},
    };
    for (const auto& c : cases) {
        WriteBytes(m_path, c.bytes);
        CKVMFile file;
        // Each rejected Open also leaves ReadNextRecord and Close returning 0.
        EXPECT_EQ(file.Open(m_path.c_str(), CKVMFile::modeRead), 0) << c.name;
        EXPECT_EQ(file.ReadNextRecord(), 0) << c.name;
        EXPECT_EQ(file.Close(), 0) << c.name;
    }

    CKVMFile file;
    // A missing file, a folder and a null path are refused as well.
    EXPECT_EQ(file.Open((m_folder.Root() / "Missing.cfg").c_str(), CKVMFile::modeRead), 0);
    EXPECT_EQ(file.Open(m_folder.Root().c_str(), CKVMFile::modeRead), 0);
    EXPECT_EQ(file.Open(nullptr, CKVMFile::modeRead), 0);
}

TEST_F(CKVMFileTest, FailedOpenForWritingTouchesNothing)
{
    const std::filesystem::path inMissingFolder = m_folder.Root() / "Log" / "Sys" / "Test.cfg";
    {
        CKVMFile file;
        // A write open in a folder that does not exist fails and creates no folders.
        EXPECT_EQ(file.Open(inMissingFolder.c_str(), CKVMFile::modeWrite), 0);
        // Everything after a failed open is harmless and writes nothing.
        file.SetRecordNumber(79);
        file.AddRecordElement("Start");
        EXPECT_EQ(file.WriteNextRecord(), 0);
        EXPECT_EQ(file.Close(), 0);
        EXPECT_EQ(file.Close(), 0);
    }
    {
        CKVMFile file;
        EXPECT_EQ(file.Open(m_path.c_str(), 2), 0);
    }
    // Neither file created the Log folder, and no file or temporary was left.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Root() / "Log"));
    EXPECT_TRUE(FolderEntries(m_folder.Root()).empty());
}

TEST_F(CKVMFileTest, SaveRefusesReadOnlyTargetsAndKeepsLinksAndPermissions)
{
    namespace fs = std::filesystem;
    const std::vector<Record> before = {{79, {std::string("Start")}}, {80, {}}};
    const std::vector<Record> after = {{79, {std::string("Start")}}, {153, {std::string("a"), 2}}, {80, {}}};

    // A read-only file and a folder in the file's place cannot be saved over.
    ASSERT_NE(WriteRecords(m_path, before), 0);
    // Read-only for everyone, so the save has to be refused.
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path folderInPlace = m_folder.Root() / "Folder.cfg";
    fs::create_directory(folderInPlace);
    for (const fs::path& target : {m_path, folderInPlace}) {
        CKVMFile file;
        // Both targets are refused at Open, before any record is written.
        EXPECT_EQ(file.Open(target.c_str(), CKVMFile::modeWrite), 0) << target;
    }
    // The refused saves left the old records and no temporaries.
    EXPECT_EQ(ReadRecords(m_path), before);
    EXPECT_EQ(FolderEntries(m_folder.Root()), (std::vector<std::string>{"Folder.cfg", "Test.cfg"}));

    // Saved through a link, the linked file is replaced and keeps its permissions.
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(m_path, kept);
    const fs::path link = m_folder.Root() / "Link.cfg";
    // An absolute link, so it points to Test.cfg wherever it is read from.
    fs::create_symlink(m_path, link);
    ASSERT_NE(WriteRecords(link, after), 0);
    // The save replaces the file the link points to, and the link itself stays a link.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadRecords(m_path), after);
    EXPECT_EQ(fs::status(m_path).permissions(), kept);
}

TEST_F(CKVMFileTest, GoodSaveClearsTemporariesThatEndedProcessesLeft)
{
    // No process can have a number beyond the system's limit of 2^22.
    const std::string ended = "99999999";
    const std::string running = std::to_string(::getpid());
    // Names the cleanup must leave alone: a temporary of another file, one from this running
    // process, and a name that does not follow a save's pattern.
    const std::vector<std::string> kept = {
        "Other.cfg." + ended + "-0-0.tmp",    // another file's
        "Test.cfg." + running + "-77-0.tmp",  // a save still under way
        "Test.cfg.notes.tmp",                 // not a save's at all
    };
    for (const std::string& name : kept) WriteBytes(m_folder.Root() / name, "x");
    // A leftover of Test.cfg from a process that has ended, which the good save below removes.
    WriteBytes(m_folder.Root() / ("Test.cfg." + ended + "-3-0.tmp"), "half a save");

    ASSERT_NE(WriteRecords(m_path, {{79, {}}, {80, {}}}), 0);
    std::vector<std::string> expected = kept;
    expected.push_back("Test.cfg");
    // Sorted so the comparison does not depend on the order the names were written in.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(m_folder.Root()), expected);
}

TEST_F(CKVMFileTest, OldFileStaysUntilCloseReplacesIt)
{
    const std::vector<Record> before = {{79, {std::string("Start")}}, {153, {std::string("a"), 1}}, {80, {}}};
    const std::vector<Record> after = {{79, {}}, {153, {std::string("a"), 2}}, {80, {}}};
    ASSERT_NE(WriteRecords(m_path, before), 0);

    CKVMFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeWrite), 0);
    for (const Record& record : after) {
        file.SetRecordNumber(record.number);
        if (!record.elements.empty()) {
            file.AddRecordElement("a");
            file.AddRecordElement(2);
        }
        file.WriteNextRecord();
    }
    // Before Close the old file still reads as before.
    EXPECT_EQ(ReadRecords(m_path), before);
    EXPECT_EQ(FolderEntries(m_folder.Root()).size(), 2u) << "the new content waits beside the old file";

    // Close replaces the old file with the new content and removes the temporary.
    EXPECT_NE(file.Close(), 0);
    EXPECT_EQ(ReadRecords(m_path), after);
    EXPECT_EQ(FolderEntries(m_folder.Root()), std::vector<std::string>{"Test.cfg"});
}

TEST_F(CKVMFileTest, InterruptedSaveKeepsOldFileAndLeavesNoTemporary)
{
    const std::vector<Record> old = {
        {79, {std::string("Start")}}, {153, {std::string("a"), D(1.5)}}, {80, {}}};
    ASSERT_NE(WriteRecords(m_path, old), 0);
    const std::string oldBytes = ReadBytes(m_path);
    {
        CKVMFile file;
        ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeWrite), 0);
        // 50000 records of a name and a double each, written without Close.
        for (int i = 0; i < 50000; ++i) {  // enough that part of it has reached the disk
            file.SetRecordNumber(153);
            file.AddRecordElement("m_dTopDepth");
            file.AddRecordElement(i * 1.0);
            file.WriteNextRecord();
        }
    }
    // Destroying the object without Close keeps the old bytes and removes the temporary.
    EXPECT_EQ(ReadBytes(m_path), oldBytes);
    EXPECT_EQ(FolderEntries(m_folder.Root()), std::vector<std::string>{"Test.cfg"});

    // Without an old file, an interrupted save leaves no file at all.
    const std::filesystem::path fresh = m_folder.Root() / "Fresh.cfg";
    {
        CKVMFile file;
        ASSERT_NE(file.Open(fresh.c_str(), CKVMFile::modeWrite), 0);
        file.SetRecordNumber(79);
        file.WriteNextRecord();
    }
    // Fresh.cfg was never created, since its save was never closed.
    EXPECT_EQ(FolderEntries(m_folder.Root()), std::vector<std::string>{"Test.cfg"});
}

TEST_F(CKVMFileTest, TruncatedFileYieldsTheWholeRecordsBeforeTheCut)
{
    const std::vector<Record> records = {
        {79, {std::string("Start")}},
        {153, {std::string("m_iGradeGroup"), 2}},
        {153, {std::string("dDepth"), D(1203.5), F(0.5f)}},
        {153, {std::string("油组"), Bytes{1, 2, 3}, std::string()}},
        {80, {}},
    };
    // Where each record ends: the size of a file holding the records up to it.
    std::vector<std::size_t> recordEnds;
    // Saves the first n records for n = 1 to 5; each size is where record n ends, and the sizes
    // rise.
    for (std::size_t n = 1; n <= records.size(); ++n) {
        ASSERT_NE(WriteRecords(m_path, {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n)}),
                  0);
        recordEnds.push_back(ReadBytes(m_path).size());
    }
    const std::string whole = ReadBytes(m_path);
    const std::filesystem::path cutPath = m_folder.Root() / "Cut.cfg";
    // Every prefix of the whole file, from 0 bytes up to all of them.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        WriteBytes(cutPath, whole.substr(0, size));
        const auto read = ReadRecords(cutPath);
        // A prefix shorter than the header is not a record file at all.
        if (size < recordformat::kHeaderSize) {
            EXPECT_FALSE(read) << size;
            continue;
        }
        ASSERT_TRUE(read) << size;
        // Counts the record ends at or below the cut. A cut exactly at recordEnds[1] keeps two
        // records, and one byte less keeps one.
        const auto whole_records = static_cast<std::ptrdiff_t>(
            std::upper_bound(recordEnds.begin(), recordEnds.end(), size) - recordEnds.begin());
        EXPECT_EQ(*read, std::vector<Record>(records.begin(), records.begin() + whole_records)) << size;
    }
}

// Bytes of a file in our format, put together by hand so that any field can be damaged.
class RawFile {
public:
    // The magic, then the version as two bytes, low byte first.
    RawFile()
    {
        m_bytes.assign(recordformat::kMagic.begin(), recordformat::kMagic.end());
        m_bytes.push_back(recordformat::kVersion & 0xFF);
        m_bytes.push_back(recordformat::kVersion >> 8);
    }
    // A record whose body is the number and the given element bytes, with its true length and
    // checksum.
    RawFile& Record(unsigned short number, const Bytes& elements)
    {
        Bytes frame;
        // The length varint counts the 2-byte record number plus the element bytes.
        recordformat::AppendVarint(frame, elements.size() + recordformat::kRecordNumberSize);
        frame.push_back(static_cast<unsigned char>(number & 0xFF));
        frame.push_back(static_cast<unsigned char>(number >> 8));
        frame.insert(frame.end(), elements.begin(), elements.end());
        return Sealed(frame);
    }
    // The bytes of a frame (length and body) as given, with the checksum they call for: what a
    // faulty writer would make, rather than damage on the way.
    RawFile& Sealed(const Bytes& frame)
    {
        // CRC32C of the frame, masked, appended as four bytes, low byte first.
        const std::uint32_t checksum = recordformat::MaskChecksum(Crc32c(frame));
        Raw(frame);
        return Raw({static_cast<unsigned char>(checksum), static_cast<unsigned char>(checksum >> 8),
                    static_cast<unsigned char>(checksum >> 16), static_cast<unsigned char>(checksum >> 24)});
    }
    // Appends bytes as given, with no length or checksum.
    RawFile& Raw(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    std::string str() const { return {m_bytes.begin(), m_bytes.end()}; }

private:
    Bytes m_bytes;
};

// kind, length, payload
Bytes Element(recordformat::ElementKind kind, const Bytes& payload)
{
    // The kind byte, then the payload length as a varint, then the payload.
    Bytes bytes = {static_cast<unsigned char>(kind)};
    recordformat::AppendVarint(bytes, payload.size());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

TEST_F(CKVMFileTest, DamagedRecordEndsReadingAndKeepsWhatCameBefore)
{
    using K = recordformat::ElementKind;
    const Bytes key = Element(K::String, {'k'});
    const Bytes one = Element(K::Int, {1, 0, 0, 0});
    // Eleven bytes that each set the continuation bit, longer than any 64-bit varint, which needs
    // at most ten.
    const Bytes cutOverlongVarint(11, 0x80);
    constexpr RecordFileState kCut = RecordFileState::CutShort;
    constexpr RecordFileState kMalformed = RecordFileState::Malformed;
    // Each frame carries a valid checksum, so the fault lies in its structure. Nine 0xFF bytes
    // give 63 one-bits, and a tenth byte of 0x01 sets bit 63, so the length is 2^64 - 1: too long
    // for the file, so the read is cut short. A tenth byte of 0x02 sets bit 64, which no 64-bit
    // length holds, so the record is malformed.
    const struct {
        const char* name;
        Bytes damaged;
        RecordFileState state;
    } cases[] = {
        {"record longer than the file", {0x7F, 153, 0}, kCut},
        {"record length near 2^64",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 153, 0},
         kCut},
        {"record length beyond 64 bits",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 153, 0},
         kMalformed},
        {"record length of eleven bytes", cutOverlongVarint, kMalformed},
        {"record too short for its number", {1, 153}, kMalformed},
        {"element longer than its record",
         {6, 153, 0, static_cast<unsigned char>(K::String), 0x7F, 'a', 'b'},
         kMalformed},
        {"element length near 2^64",
         {14, 153, 0, static_cast<unsigned char>(K::Bytes), 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0x01, 'a'},
         kMalformed},
        {"element length cut by the record end",
         {4, 153, 0, static_cast<unsigned char>(K::String), 0x80},
         kMalformed},
        {"unknown kind 0", {5, 153, 0, 0, 1, 'a'}, kMalformed},
        {"unknown kind 6", {5, 153, 0, 6, 1, 'a'}, kMalformed},
        {"int of eight bytes",
         {12, 153, 0, static_cast<unsigned char>(K::Int), 8, 1, 0, 0, 0, 0, 0, 0, 0},
         kMalformed},
        {"double of four bytes",
         {8, 153, 0, static_cast<unsigned char>(K::Double), 4, 0, 0, 0, 0},
         kMalformed},
        {"float of zero bytes", {4, 153, 0, static_cast<unsigned char>(K::Float), 0}, kMalformed},
    };
    // The sound record's body is the string "k" followed by the int 1.
    Bytes sound = key;
    sound.insert(sound.end(), one.begin(), one.end());
    for (const auto& c : cases) {
        // A sound record, then the damaged frame, then a record 80 that must never be reached.
        WriteBytes(m_path, RawFile().Record(153, sound).Sealed(c.damaged).Record(80, {}).str());
        CKVMFile file;
        ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0) << c.name;
        ASSERT_NE(file.ReadNextRecord(), 0) << c.name;
        int value = 0;
        EXPECT_EQ(file.GetRecordElement(1, value), 1) << c.name;
        EXPECT_EQ(value, 1) << c.name;
        // Reading stops at the damaged frame, and the record after it is never reached.
        EXPECT_EQ(file.ReadNextRecord(), 0) << c.name;
        EXPECT_EQ(file.GetRecordNumber(), 0) << c.name;
        EXPECT_EQ(file.ReadNextRecord(), 0) << c.name << ": reading stays ended";
        EXPECT_EQ(file.GetState(), c.state) << c.name;
    }
    // The hand-made records themselves are read as written.
    WriteBytes(m_path, RawFile().Record(153, sound).Record(80, {}).str());
    // Without damage the same builder gives records that read back exactly.
    EXPECT_EQ(ReadRecords(m_path), (std::vector<Record>{{153, {std::string("k"), 1}}, {80, {}}}));
}

TEST_F(CKVMFileTest, OnlyWrittenRecordsReachTheFile)
{
    {
        CKVMFile file;
        ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeWrite), 0);
        file.AddRecordElement("before any record");
        // No record number has been set, so nothing is written.
        EXPECT_EQ(file.WriteNextRecord(), 0);
        file.SetRecordNumber(1);
        file.AddRecordElement("dropped");
        // Starting record 2 discards the element added for record 1, which was never written.
        file.SetRecordNumber(2);
        file.AddRecordElement("kept");
        EXPECT_NE(file.WriteNextRecord(), 0);
        // Once written, the record is gone, so a second write fails.
        EXPECT_EQ(file.WriteNextRecord(), 0) << "a record is written once";
        file.AddRecordElement("after the record was written");
        file.SetRecordNumber(3);
        file.AddRecordElement("never written");
        // A file open for writing cannot be read.
        EXPECT_EQ(file.ReadNextRecord(), 0);
        EXPECT_NE(file.Close(), 0);
    }
    // Only record 2 reached the file: the elements added after it and record 3 were never written.
    EXPECT_EQ(ReadRecords(m_path), (std::vector<Record>{{2, {std::string("kept")}}}));

    // Writing calls on a file opened for reading change nothing.
    CKVMFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0);
    file.SetRecordNumber(4);
    EXPECT_EQ(file.WriteNextRecord(), 0);
    EXPECT_NE(file.Close(), 0);
    EXPECT_EQ(ReadRecords(m_path), (std::vector<Record>{{2, {std::string("kept")}}}));
}

TEST_F(CKVMFileTest, OpeningAgainClosesTheFileBefore)
{
    const std::filesystem::path second = m_folder.Root() / "Second.cfg";
    CKVMFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeWrite), 0);
    file.SetRecordNumber(79);
    file.WriteNextRecord();
    // Opening again closes Test.cfg first, which puts record 79 in place.
    ASSERT_NE(file.Open(second.c_str(), CKVMFile::modeWrite), 0);
    EXPECT_EQ(ReadRecords(m_path), (std::vector<Record>{{79, {}}}));
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0);
    EXPECT_NE(file.ReadNextRecord(), 0);
    EXPECT_EQ(file.GetRecordNumber(), 79);
    // Opening Test.cfg again closed Second.cfg with no records written, leaving an empty record
    // file.
    EXPECT_EQ(ReadRecords(second), std::vector<Record>{});
}

}  // namespace
