#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "recordfile/ProjectLock.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

namespace {

using orqlog::test::Contains;
using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;
using orqlog::test::WriteFile;

// A small project whose settings a command has saved once, so there are good files to damage.
class ProjectSafetyTest : public ::testing::Test {
protected:
    ProjectSafetyTest() : m_project(false)
    {
        WriteFile(m_project.Root() / "wells.csv", U8(u8"name,x,y,z\n北1-1,100,200,150\n"));
        WriteFile(m_project.Root() / "strata.csv",
                  U8(u8"well,grade,stratum,parent,top,thickness\n"
                     u8"北1-1,0,萨一,,1000,20\n北1-1,1,萨一1,萨一,1000,5\n"));
        EXPECT_EQ(Run({"sand-groups", "--set", U8(u8"萨一1")}).status, 0);
    }

    Outcome Run(std::vector<std::string> args)
    {
        args.insert(args.begin() + 1, m_project.Root().string());
        return RunOrqlog(args);
    }

    std::string InfoLineOf(const char* fileName)
    {
        const Outcome info = Run({"info"});
        EXPECT_EQ(info.status, 0) << info.err;
        const std::size_t at = info.out.find(std::string(fileName) + " ");
        if (at == std::string::npos) return "no line for " + std::string(fileName);
        return info.out.substr(at, info.out.find('\n', at) - at);
    }

    ScratchProject m_project;
};

// Whatever sits in a settings file's place, info names its state, and never waits on it.
TEST_F(ProjectSafetyTest, InfoNamesEachSettingsFileGoodAbsentOrDamaged)
{
    const std::filesystem::path file = m_project.SettingsFile("SandGroup.cfg");
    EXPECT_EQ(InfoLineOf("SandGroup.cfg"), "SandGroup.cfg             good");
    EXPECT_EQ(InfoLineOf("GradeManager.cfg"), "GradeManager.cfg          absent");

    const struct {
        const char* name;
        void (*damage)(const std::filesystem::path&);
        const char* state;
    } cases[] = {
        {"emptied", [](const std::filesystem::path& p) { WriteFile(p, ""); },
         "damaged: is empty where records should be"},
        {"foreign", [](const std::filesystem::path& p) { WriteFile(p, "[settings]\ngrade=1\n"); },
         "damaged: is not a record file"},
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "damaged: is not a regular file"},
        {"pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "damaged: is not a regular file"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(file);
        c.damage(file);
        EXPECT_EQ(InfoLineOf("SandGroup.cfg"), std::string("SandGroup.cfg             ") + c.state) << c.name;
    }
}

TEST_F(ProjectSafetyTest, AByteFlippedInASettingsFileFailsItsChecksum)
{
    const std::filesystem::path file = m_project.SettingsFile("SandGroup.cfg");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    in.close();
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x04);
    WriteFile(file, bytes);
    EXPECT_EQ(InfoLineOf("SandGroup.cfg"), "SandGroup.cfg             damaged: failed its checksum");
}

// Another process holding the project keeps a change out, for a bounded wait, and the message
// says who holds it. Commands that only read wait for the lock too, as a commit may be running.
TEST_F(ProjectSafetyTest, AProjectInUseIsRefusedAfterABoundedWaitNamingItsHolder)
{
    ProjectLock holder;  // a second open of the lock file conflicts as another process would
    ASSERT_TRUE(holder.Acquire(m_project.SettingsFile("project.lock")));
    const std::string pid = std::to_string(::getpid());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sand-groups", "--none"}, std::vector<std::string>{"info"}}) {
        const Outcome refused = Run(args);
        EXPECT_EQ(refused.status, 1) << args[0];
        EXPECT_TRUE(Contains(refused.err, "in use by process " + pid)) << refused.err;
    }

    // Another project is never held up by this one.
    ScratchProject other(false);
    std::filesystem::copy_file(m_project.Root() / "wells.csv", other.Root() / "wells.csv");
    std::filesystem::copy_file(m_project.Root() / "strata.csv", other.Root() / "strata.csv");
    EXPECT_EQ(RunOrqlog({"sand-groups", other.Root().string(), "--none"}).status, 0);

    holder.Release();
    EXPECT_NE(Run({"sand-groups"}).out.find(U8(u8"萨一1")), std::string::npos) << "nothing changed";
}

}  // namespace
