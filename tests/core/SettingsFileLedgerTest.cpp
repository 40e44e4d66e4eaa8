// What the root knows of its settings files after a load, and the saves that knowledge stops.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "core/SettingsFileCatalogue.h"
#include "recordfile/CommitScope.h"
#include "recordfile/Crc32c.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"

namespace {

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsFileLedgerTest : public ::testing::Test {
protected:
    SettingsFileLedgerTest()
    {
        // A project saved once: every file the root reads is there and whole.
        CORQLogDataManager saver;
        CStringArray groups;
        groups.Add("S1");
        saver.SetSandGroups(1, groups);
        saver.SetGradeGroup(1);
        saver.GetGradeManager()->SaveConFile();
        saver.SaveDataToFile();
        m_goodSandGroup = Bytes(SandGroupFile());
    }

    std::filesystem::path SandGroupFile() const { return m_project.SettingsFile("SandGroup.cfg"); }

    RecordFileState SandGroupStateAfterLoad()
    {
        CORQLogDataManager root;
        root.LoadDataFromFile();
        const SettingsFileLedger::Entry* entry = root.GetSettingsFiles().Find("SandGroup.cfg");
        return entry ? entry->state : RecordFileState::Absent;
    }

    ScratchProject m_project;
    std::string m_goodSandGroup;
};

TEST_F(SettingsFileLedgerTest, LoadRecordsEveryFileWithItsStateDescriptionAndFingerprint)
{
    std::filesystem::remove(m_project.SettingsFile("GradeManager.cfg"));
    CORQLogDataManager root;
    root.LoadDataFromFile();
    const SettingsFileLedger& ledger = root.GetSettingsFiles();
    const SettingsFileLedger::Entry* grades = ledger.Find("GradeManager.cfg");
    ASSERT_NE(grades, nullptr);
    EXPECT_EQ(grades->state, RecordFileState::Absent);
    EXPECT_FALSE(grades->fingerprint);
    EXPECT_STREQ(grades->description, "grade levels of oil groups, sub-layers, units");
    const SettingsFileLedger::Entry* sandGroups = ledger.Find("SandGroup.cfg");
    ASSERT_NE(sandGroups, nullptr);
    EXPECT_STREQ(sandGroups->description, "sand groups");
    EXPECT_EQ(sandGroups->state, RecordFileState::Whole);
    const std::string bytes = Bytes(SandGroupFile());
    ASSERT_TRUE(sandGroups->fingerprint);
    EXPECT_EQ(*sandGroups->fingerprint,
              (ContentFingerprint{bytes.size(), Crc32c({reinterpret_cast<const unsigned char*>(bytes.data()),
                                                        bytes.size()})}));
    ASSERT_NE(ledger.Find("ORQLogData.cfg"), nullptr);
    EXPECT_STREQ(ledger.Find("ORQLogData.cfg")->description,
                 "grades the project works at; treatment schemes");
    // Every file the load read is listed once, in the order it was read.
    std::vector<std::string> names;
    for (const auto& entry : ledger.Entries()) names.push_back(entry.fileName);
    EXPECT_LT(std::find(names.begin(), names.end(), "GradeManager.cfg"),
              std::find(names.begin(), names.end(), "SandGroup.cfg"));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_FALSE(root.GetSettingsFiles().HasDamage());
    EXPECT_STREQ(settings::DescribeFile("StandardStratum.cfg"), "standard strata of each well");
}

TEST_F(SettingsFileLedgerTest, EveryDamagedSandGroupFileIsNamedAsSuch)
{
    const std::string good = m_goodSandGroup;
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    const struct {
        const char* name;
        std::string bytes;
        RecordFileState state;
    } cases[] = {
        {"good", good, RecordFileState::Whole},
        {"empty", "", RecordFileState::Empty},
        {"header only", good.substr(0, 8), RecordFileState::Empty},
        {"a byte flipped", flipped, RecordFileState::FailedChecksum},
        {"foreign", "m_iGradeSandGroup=1\n", RecordFileState::Foreign},
    };
    for (const auto& c : cases) {
        Put(SandGroupFile(), c.bytes);
        EXPECT_EQ(SandGroupStateAfterLoad(), c.state) << c.name;
    }
    // Cut at any length, the file is damaged: at a record boundary its end record is missing.
    for (std::size_t length = 1; length < good.size(); ++length) {
        Put(SandGroupFile(), good.substr(0, length));
        const RecordFileState state = SandGroupStateAfterLoad();
        EXPECT_TRUE(state == RecordFileState::CutShort || (length == 8 && state == RecordFileState::Empty))
            << "cut at " << length << ": " << DescribeState(state);
    }
}

TEST_F(SettingsFileLedgerTest, AFolderOrPipeInAFilesPlaceIsDamageAndNeverBlocks)
{
    std::filesystem::remove(SandGroupFile());
    std::filesystem::create_directory(SandGroupFile());
    EXPECT_EQ(SandGroupStateAfterLoad(), RecordFileState::NotRegularFile);
    std::filesystem::remove(SandGroupFile());
    ASSERT_EQ(::mkfifo(SandGroupFile().c_str(), 0644), 0);
    EXPECT_EQ(SandGroupStateAfterLoad(), RecordFileState::NotRegularFile);

    CORQLogDataManager root;
    root.LoadDataFromFile();
    root.SetReplaceDamagedSettings(true);
    root.SaveDataToFile();
    EXPECT_EQ(root.GetLastSave().result, CommitOutcome::Result::Failed);
    EXPECT_EQ(root.GetLastSave().Message(), "Nothing was saved: SandGroup.cfg is not a regular file.");
}

TEST_F(SettingsFileLedgerTest, ADamagedFileIsReplacedOnlyWhenAllowedAndThenKeptAside)
{
    std::string damaged = m_goodSandGroup;
    damaged.back() = static_cast<char>(damaged.back() ^ 1);
    Put(SandGroupFile(), damaged);
    const std::string settingsBefore = Bytes(m_project.SettingsFile("ORQLogData.cfg"));

    CORQLogDataManager root;
    root.LoadDataFromFile();
    EXPECT_TRUE(root.GetSettingsFiles().HasDamage());
    root.SetGradeGroup(2);
    root.SaveDataToFile();
    EXPECT_EQ(root.GetLastSave().result, CommitOutcome::Result::Refused);
    EXPECT_EQ(
        root.GetLastSave().Message(),
        "Nothing was saved: SandGroup.cfg was not replaced because it failed its checksum (as loaded), and "
        "replacing damaged files was not allowed.");
    EXPECT_EQ(Bytes(SandGroupFile()), damaged);
    EXPECT_EQ(Bytes(m_project.SettingsFile("ORQLogData.cfg")), settingsBefore) << "all or nothing";

    // Allowed by the save's own scope, as by the root.
    {
        CommitScope scope(settings::CommitJournalPath());
        scope.AllowReplacingDamaged();
        root.SaveDataToFile();
        EXPECT_EQ(root.GetLastSave().result, CommitOutcome::Result::Refused) << "not finished yet";
        EXPECT_EQ(scope.Finish().result, CommitOutcome::Result::Committed);
    }
    EXPECT_EQ(root.GetLastSave().result, CommitOutcome::Result::Committed);
    EXPECT_FALSE(root.GetSettingsFiles().HasDamage()) << "what was saved is whole";
    const std::vector<std::string> entries = Entries(m_project.Root() / "Log" / "Sys");
    const auto kept = std::find_if(entries.begin(), entries.end(), [](const std::string& name) {
        return name.starts_with("SandGroup.cfg.damaged-");
    });
    ASSERT_NE(kept, entries.end());
    EXPECT_EQ(
        std::count_if(entries.begin(), entries.end(),
                      [](const std::string& name) { return name.find(".damaged-") != std::string::npos; }),
        1);
    EXPECT_EQ(Bytes(m_project.SettingsFile(kept->c_str())), damaged);
    CORQLogDataManager reader;
    reader.LoadDataFromFile();
    EXPECT_EQ(reader.GetGradeGroup(), 2);
    EXPECT_FALSE(reader.GetSettingsFiles().HasDamage());
}

TEST_F(SettingsFileLedgerTest, ASaveDoesNotOverwriteWhatAnotherSavedSinceItLoaded)
{
    CORQLogDataManager first;
    CORQLogDataManager second;
    first.LoadDataFromFile();
    second.LoadDataFromFile();
    second.SetGradeGroup(3);
    second.SaveDataToFile();
    ASSERT_EQ(second.GetLastSave().result, CommitOutcome::Result::Committed);

    first.SetGradeSediment(4);
    first.SaveDataToFile();
    EXPECT_EQ(first.GetLastSave().result, CommitOutcome::Result::Refused);
    EXPECT_EQ(first.GetLastSave().file, m_project.SettingsFile("ORQLogData.cfg").string());
    EXPECT_NE(first.GetLastSave().Message().find("was changed on disk after it was loaded"),
              std::string::npos);

    // Its own saves, one after another, are no change by someone else.
    second.SetGradeGroup(4);
    second.SaveDataToFile();
    EXPECT_EQ(second.GetLastSave().result, CommitOutcome::Result::Committed);
    CORQLogDataManager reader;
    reader.LoadDataFromFile();
    EXPECT_EQ(reader.GetGradeGroup(), 4);
}

}  // namespace
