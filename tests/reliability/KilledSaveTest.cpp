#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "reliability/OrqlogProcess.h"
#include "support/ScratchProject.h"

namespace {

using orqlog::test::OrqlogProcess;
using orqlog::test::RunToEnd;

// <chrono> cannot be compiled with the GBK execution charset; the monotonic clock serves.
long long NowMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Every file in the settings folder with its bytes; the lock file is the project's machinery and
// holds whichever process took it last.
std::map<std::string, std::string> SettingsFolder(const std::filesystem::path& project)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(project / "Log" / "Sys")) {
        const std::string name = entry.path().filename().string();
        if (name == "project.lock") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[name] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

std::string Names(const std::map<std::string, std::string>& files)
{
    std::string names;
    for (const auto& [name, bytes] : files) names += name + " (" + std::to_string(bytes.size()) + " bytes) ";
    return names;
}

// The rounds of a run; ORQ_CRASH_ROUNDS asks for a longer one.
int Rounds(int fallback)
{
    const char* asked = std::getenv("ORQ_CRASH_ROUNDS");
    return asked ? std::max(1, std::atoi(asked)) : fallback;
}

// A copy of the bundled example, whose settings a first save has written.
class KilledSaveTest : public ::testing::Test {
protected:
    KilledSaveTest() : m_project(false)
    {
        std::filesystem::copy(std::filesystem::path(ORQ_SOURCE_DIR) / "examples" / "north-field", Root(),
                              std::filesystem::copy_options::recursive);
    }
    std::string Root() const { return m_project.Root().string(); }

    // Runs a change twice, one way and the other, and returns the settings folder after each, so
    // that a killed run can be told to have left exactly one of them.
    std::map<std::string, std::string> StateAfter(const std::vector<std::string>& change)
    {
        std::vector<std::string> args = change;
        args.insert(args.begin() + 1, Root());
        const auto run = RunToEnd(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return SettingsFolder(m_project.Root());
    }

    // Kills the change at random instants within its usual run time, alternating between the two
    // changes; after each kill the next command (which completes or undoes what the killed one
    // left) must find the whole state before the kill or the whole state the change makes.
    void KillRepeatedly(const std::vector<std::string>& toA, const std::vector<std::string>& toB)
    {
        const auto stateA = StateAfter(toA);
        const auto stateB = StateAfter(toB);
        ASSERT_NE(stateA, stateB);
        const long long started = NowMicroseconds();
        StateAfter(toA);
        const long long usual = NowMicroseconds() - started;

        std::mt19937 random(20261212);
        std::uniform_int_distribution<long long> instant(0, usual * 3 / 2);
        bool atA = true;
        int changedBeforeTheKill = 0;
        const int rounds = Rounds(30);
        for (int round = 0; round < rounds; ++round) {
            std::vector<std::string> args = atA ? toB : toA;
            args.insert(args.begin() + 1, Root());
            {
                OrqlogProcess change(args);
                ::usleep(static_cast<useconds_t>(instant(random)));
                change.Kill();
            }
            const auto reader = RunToEnd({"grades", Root()});
            ASSERT_EQ(reader.status, 0) << "round " << round << ": " << reader.err;
            const auto state = SettingsFolder(m_project.Root());
            const bool whole = state == stateA || state == stateB;
            ASSERT_TRUE(whole) << "round " << round << " left a mixed or littered folder: " << Names(state);
            const bool nowA = state == stateA;
            changedBeforeTheKill += nowA != atA;
            atA = nowA;
        }
        RecordProperty("rounds", rounds);
        RecordProperty("changed_before_the_kill", changedBeforeTheKill);
    }

    ScratchProject m_project;
};

TEST_F(KilledSaveTest, AKilledGradesChangeLeavesTheWholeOldOrTheWholeNewSettings)
{
    KillRepeatedly({"grades", "--set", U8(u8"油组=一级"), U8(u8"小层=二级"), U8(u8"单元=三级")},
                   {"grades", "--set", U8(u8"油组=一级"), U8(u8"小层=二级"), U8(u8"单元=二级")});
}

TEST_F(KilledSaveTest, AKilledSandGroupsChangeLeavesTheWholeOldOrTheWholeNewSettings)
{
    KillRepeatedly({"sand-groups", "--grade", "1", "--set", U8(u8"萨一1"), U8(u8"葡一2")},
                   {"sand-groups", "--grade", "0", "--set", U8(u8"萨一")});
}

}  // namespace
