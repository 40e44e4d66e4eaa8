// What reading finds in every kind of damaged file, and that a pipe or device never blocks it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordFileTestSupport.h"
#include "recordfile/CKVMFile.h"
#include "recordfile/Crc32c.h"
#include "recordfile/RecordFormat.h"
#include "support/ScratchProject.h"

using namespace recordtest;

namespace {

class RecordFileStateTest : public ::testing::Test {
protected:
    ScratchProject m_folder{false};
    std::filesystem::path m_path = m_folder.Root() / "Test.cfg";

    const std::vector<Record> m_records = {
        {79, {std::string("Start")}},
        {153, {std::string("m_iGradeGroup"), 3}},
        {153, {std::string("SandGroup"), 2, std::string("S1"), std::string("S2")}},
        {80, {}},
    };

    struct Reading {
        int opened = 0;
        std::vector<Record> records;
        RecordFileState state = RecordFileState::Absent;
    };

    Reading Read() const
    {
        Reading reading;
        CKVMFile file;
        reading.opened = file.Open(m_path.c_str(), CKVMFile::modeRead);
        while (file.ReadNextRecord()) {
            Record record{file.GetRecordNumber(), {}};
            CString key;
            if (file.GetRecordElement(0, key)) record.elements.push_back(std::string(key.str()));
            reading.records.push_back(std::move(record));
        }
        reading.state = file.GetState();
        return reading;
    }

    // The sizes a file of the first k records has, k = 0 .. all: the places where a cut leaves
    // whole records only.
    std::vector<std::size_t> RecordBoundaries()
    {
        std::vector<std::size_t> sizes;
        for (std::size_t k = 0; k <= m_records.size(); ++k) {
            WriteRecords(m_path, {m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(k)});
            sizes.push_back(ReadBytes(m_path).size());
        }
        return sizes;
    }
};

std::string VersionOneFile()
{
    std::string bytes(recordformat::kMagic.begin(), recordformat::kMagic.end());
    bytes += std::string("\x01\x00", 2);
    // record: length 2 + element, number 153, a string element "k"
    bytes += std::string("\x05\x99\x00\x01\x01k", 6);
    bytes += std::string("\x02\x50\x00", 3);
    return bytes;
}

TEST_F(RecordFileStateTest, EachKindOfFileGivesItsState)
{
    const std::string good = [&] {
        WriteRecords(m_path, m_records);
        return ReadBytes(m_path);
    }();
    std::string newerVersion = good;
    newerVersion[recordformat::kMagic.size()] = static_cast<char>(recordformat::kVersion + 1);
    const struct {
        const char* name;
        std::string bytes;
        RecordFileState state;
        std::size_t records;
    } cases[] = {
        {"written by us", good, RecordFileState::Whole, 4},
        {"version 1, without checksums", VersionOneFile(), RecordFileState::Whole, 2},
        {"empty", "", RecordFileState::Empty, 0},
        {"header only", good.substr(0, recordformat::kHeaderSize), RecordFileState::Whole, 0},
        {"cut inside the magic", good.substr(0, 3), RecordFileState::CutShort, 0},
        {"cut inside the version", good.substr(0, 7), RecordFileState::CutShort, 0},
        {"cut inside the last checksum", good.substr(0, good.size() - 1), RecordFileState::CutShort, 3},
        {"text", "Start=1\nm_iGradeGroup=3\n", RecordFileState::Foreign, 0},
        {"a version still to come", newerVersion, RecordFileState::Foreign, 0},
        {"body changed, checksum kept",
         [&] {
             std::string changed = good;
             changed[changed.find("m_iGradeGroup")] = 'M';
             return changed;
         }(),
         RecordFileState::FailedChecksum, 1},
    };
    for (const auto& c : cases) {
        WriteBytes(m_path, c.bytes);
        const Reading reading = Read();
        EXPECT_EQ(reading.state, c.state) << c.name;
        EXPECT_EQ(reading.records.size(), c.records) << c.name;
    }
}

TEST_F(RecordFileStateTest, ACutAnywhereButBetweenRecordsIsSeen)
{
    const std::vector<std::size_t> boundaries = RecordBoundaries();
    const std::string good = ReadBytes(m_path);
    for (std::size_t length = 1; length < good.size(); ++length) {
        WriteBytes(m_path, good.substr(0, length));
        const Reading reading = Read();
        const auto boundary = std::find(boundaries.begin(), boundaries.end(), length);
        if (boundary == boundaries.end()) {
            EXPECT_EQ(reading.state, RecordFileState::CutShort) << "cut at " << length;
        } else {
            // Whole records only: nothing at this layer tells it from a shorter file.
            EXPECT_EQ(reading.state, RecordFileState::Whole) << "cut at " << length;
        }
        // What was read is always the records that came before the cut, unchanged.
        ASSERT_LE(reading.records.size(), m_records.size());
        for (std::size_t i = 0; i < reading.records.size(); ++i) {
            EXPECT_EQ(reading.records[i].number, m_records[i].number) << "cut at " << length;
        }
    }
}

TEST_F(RecordFileStateTest, AFlippedBitAnywhereIsSeen)
{
    WriteRecords(m_path, m_records);
    const std::string good = ReadBytes(m_path);
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const int bit : {0, 3, 7}) {
            std::string flipped = good;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            WriteBytes(m_path, flipped);
            const Reading reading = Read();
            EXPECT_TRUE(IsDamaged(reading.state)) << "byte " << at << " bit " << bit;
            EXPECT_LT(reading.records.size(), m_records.size()) << "byte " << at << " bit " << bit;
        }
    }
}

TEST_F(RecordFileStateTest, OnlyRegularFilesAreOpenedAndNothingBlocks)
{
    std::filesystem::create_directory(m_folder.Root() / "folder");
    ASSERT_EQ(::mkfifo((m_folder.Root() / "pipe").c_str(), 0644), 0);
    const std::filesystem::path socketPath = m_folder.Root() / "socket";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const std::filesystem::path& place : {m_folder.Root() / "folder", m_folder.Root() / "pipe",
                                               socketPath, std::filesystem::path("/dev/zero")}) {
        CKVMFile reader;
        EXPECT_EQ(reader.Open(place.c_str(), CKVMFile::modeRead), 0) << place;
        EXPECT_EQ(reader.GetState(), RecordFileState::NotRegularFile) << place;
        EXPECT_FALSE(reader.GetFingerprint()) << place;
        if (place == "/dev/zero") continue;
        CKVMFile writer;
        EXPECT_EQ(writer.Open(place.c_str(), CKVMFile::modeWrite), 0) << place;
    }
    ::close(listener);
    EXPECT_EQ(FolderEntries(m_folder.Root()), (std::vector<std::string>{"folder", "pipe", "socket"}))
        << "a refused save leaves no temporary";

    CKVMFile absent;
    EXPECT_EQ(absent.Open((m_folder.Root() / "missing.cfg").c_str(), CKVMFile::modeRead), 0);
    EXPECT_EQ(absent.GetState(), RecordFileState::Absent);
}

TEST_F(RecordFileStateTest, FingerprintIsSizeAndChecksumOfTheBytesLoaded)
{
    WriteRecords(m_path, m_records);
    const std::string bytes = ReadBytes(m_path);
    CKVMFile file;
    ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0);
    const std::optional<ContentFingerprint> fingerprint = file.GetFingerprint();
    ASSERT_TRUE(fingerprint);
    EXPECT_EQ(fingerprint->size, bytes.size());
    EXPECT_EQ(fingerprint->crc, Crc32c({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}));

    // Each record carries its own checksum; the file's must still tell one value from another.
    WriteRecords(m_path, {{153, {std::string("m_iGradeGroup"), 4}}});
    CKVMFile four;
    four.Open(m_path.c_str(), CKVMFile::modeRead);
    WriteRecords(m_path, {{153, {std::string("m_iGradeGroup"), 5}}});
    CKVMFile five;
    five.Open(m_path.c_str(), CKVMFile::modeRead);
    EXPECT_NE(four.GetFingerprint(), five.GetFingerprint());

    // A file that is not ours still has bytes to tell apart.
    WriteBytes(m_path, "not ours");
    CKVMFile foreign;
    EXPECT_EQ(foreign.Open(m_path.c_str(), CKVMFile::modeRead), 0);
    ASSERT_TRUE(foreign.GetFingerprint());
    EXPECT_EQ(foreign.GetFingerprint()->size, 8u);
}

}  // namespace

namespace {

// Many records of varied sizes, so that the pieces a large file is read in end inside records,
// and one record larger than any piece.
std::vector<Record> ManyRecords()
{
    std::vector<Record> records;
    for (int i = 0; i < 40000; ++i) {
        records.push_back(
            {153, {std::string("key") + std::string(static_cast<std::size_t>(i % 37), 'k'), i}});
        if (i == 20000)
            records.push_back({153, {std::string("large"), std::string(std::size_t{700} << 10, 'x')}});
    }
    return records;
}

TEST_F(RecordFileStateTest, LargeFilesAreReadWholeAndDamageDeepInsideIsFound)
{
    const std::vector<Record> records = ManyRecords();
    ASSERT_NE(WriteRecords(m_path, records), 0);
    EXPECT_EQ(ReadRecords(m_path), records);
    const std::string good = ReadBytes(m_path);
    ASSERT_GT(good.size(), std::size_t{2} << 20);

    struct Case {
        const char* name;
        std::string bytes;
        RecordFileState state;
    };
    std::string flipped = good;
    const std::size_t flipAt = good.size() - 1000;
    flipped[flipAt] = static_cast<char>(flipped[flipAt] ^ 0x40);
    const Case cases[] = {
        {"a byte flipped near the end", flipped, RecordFileState::FailedChecksum},
        {"cut inside a piece", good.substr(0, (std::size_t{1} << 20) + 12345), RecordFileState::CutShort},
        {"cut inside the large record", good.substr(0, good.size() / 2), RecordFileState::CutShort},
    };
    for (const Case& c : cases) {
        WriteBytes(m_path, c.bytes);
        CKVMFile file;
        ASSERT_NE(file.Open(m_path.c_str(), CKVMFile::modeRead), 0) << c.name;
        std::size_t read = 0;
        for (; file.ReadNextRecord(); ++read) {
            int value = -1;
            if (file.GetRecordNumber() != 153) break;
            if (file.GetRecordElement(1, value) && value != static_cast<int>(read - (read > 20001 ? 1 : 0)))
                break;
        }
        EXPECT_EQ(file.GetState(), c.state) << c.name;
        EXPECT_GT(read, 1000u) << c.name;
        EXPECT_LT(read, records.size()) << c.name;
        ASSERT_TRUE(file.GetFingerprint()) << c.name;
        EXPECT_EQ(file.GetFingerprint()->size, c.bytes.size()) << c.name;
    }
}

}  // namespace
