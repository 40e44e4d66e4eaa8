#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "UnifiedDiff.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"

// Whole runs of orqlog on a copy of the example project, each compared with its file under
// tests/commands/expected, so that a changed column, a stray line or a changed status fails.
// When the output changes on purpose, regenerate the files and review their diff:
//   ORQ_UPDATE_EXPECTED=1 build/tests/test_commands --gtest_filter='ExpectedOutput*'

namespace {

using orqlog::test::Outcome;
using orqlog::test::RunOrqlog;
using orqlog::test::U8;

namespace fs = std::filesystem;

// Stands for the scratch copy's folder in the arguments and in the recorded output, which
// would otherwise change from run to run.
const std::string kProject = "<project>";

struct OutputCase {
    std::string name;  // of the test and of its file, expected/<name>.out
    std::vector<std::string> args;
    // What the run's copy of the example is given before the run, when it needs a fault.
    void (*prepare)(const fs::path& project) = nullptr;
};

void AddGroupRowOfUnknownWell(const fs::path& project)
{
    std::ofstream(project / "groups.csv", std::ios::app) << U8(u8"构造高点井组,北9-9\n");
}

// A well with only its second oil group interpreted, so that one layer fits above it.
void AddSecondOilGroupOfAWell(const fs::path& project)
{
    std::ofstream(project / "layers.csv", std::ios::app) << U8(u8"北5-1,0,萨二,1040,10\n");
}

void RemoveLayerSystem(const fs::path& project)
{
    fs::remove(project / "layer-system.csv");
    fs::remove(project / "layers.csv");
}

void PrintTo(const OutputCase& run, std::ostream* out) { *out << run.name; }

std::vector<OutputCase> Cases()
{
    return {
        {"help", {"--help"}},
        {"info", {"info", kProject}},
        {"curves", {"curves", kProject, U8(u8"北1-1")}},
        {"peak", {"peak", kProject, U8(u8"北1-1"), "RT", "1035", "1045"}},
        {"grades", {"grades", kProject}},
        {"grades_set",
         {"grades", kProject, "--set", U8(u8"油组=一级"), U8(u8"小层=二级"), U8(u8"单元=二级")}},
        {"sand_groups", {"sand-groups", kProject}},
        {"sand_groups_set", {"sand-groups", kProject, "--grade", "1", "--set", U8(u8"萨一1"), U8(u8"葡一2")}},
        {"sand_groups_none", {"sand-groups", kProject, "--none"}},
        {"show_standard", {"show", kProject, "standard"}},
        {"show_compare", {"show", kProject, "compare"}},
        {"show_groups", {"show", kProject, "groups"}},
        {"groups", {"groups", kProject}},
        {"groups_check", {"groups", kProject, "--check"}},
        {"groups_unknown_well", {"groups", kProject}, AddGroupRowOfUnknownWell},
        {"show_dq9", {"show", kProject, "dq9"}},
        {"show_dqtt", {"show", kProject, "dqtt"}},
        {"show_fracture", {"show", kProject, "fracture"}},
        {"show_unknown_topic", {"show", kProject, "perforation"}},
        {"unknown_command", {"survey", kProject}},
        {"bad_option", {"info", kProject, "--colour"}},
        {"missing_project", {"info", kProject + "/missing"}},
        {"autostrat",
         {"autostrat", kProject, "--standard", U8(u8"北3-3,北3-4,北4-3,北4-4,北4-5"), "--compare",
          U8(u8"北3-3A,北3-4A,北4-3A,北4-4A")}},
        {"autostrat_one_standard", {"autostrat", kProject, "--standard", U8(u8"北3-3"), "--compare-rest"}},
        {"autostrat_unknown_well",
         {"autostrat", kProject, "--standard", U8(u8"北3-3,南1-1"), "--compare-rest"}},
        {"autostrat_both_lists",
         {"autostrat", kProject, "--standard", U8(u8"北3-3,北3-4"), "--compare", U8(u8"北3-4")}},
        {"layers", {"layers", kProject, U8(u8"北1-1")}},
        {"layers_none", {"layers", kProject, U8(u8"北5-1")}},
        {"layers_add", {"layers", kProject, U8(u8"北5-1"), "add", "0", "1030.04"}, AddSecondOilGroupOfAWell},
        {"layers_add_nothing_fits", {"layers", kProject, U8(u8"北1-1"), "add", "1", "1046"}},
        {"layers_add_without_layer_system",
         {"layers", kProject, U8(u8"北1-1"), "add", "0", "1000"},
         RemoveLayerSystem},
        {"layers_move", {"layers", kProject, U8(u8"北1-1"), "move", "1", "1049.96"}},
        {"layers_move_refused", {"layers", kProject, U8(u8"北1-1"), "move", "1", "1043.1"}},
        {"layers_move_no_such_border", {"layers", kProject, U8(u8"北1-1"), "move", "8", "1100"}},
        {"layers_delete", {"layers", kProject, U8(u8"北1-1"), "delete", "1", "0"}},
        {"layers_delete_other_grade", {"layers", kProject, U8(u8"北1-1"), "delete", "0", "0"}},
        {"layers_bad_grade", {"layers", kProject, U8(u8"北1-1"), "add", "2", "1000"}},
        {"layers_unknown_edit", {"layers", kProject, U8(u8"北1-1"), "split", "1", "1000"}},
    };
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A stream as it was printed; one that stops short of a line end says so, so that the layout's
// next heading cannot hide it.
std::string Section(const std::string& heading, const std::string& text)
{
    std::string section = "--- " + heading + '\n' + text;
    if (!text.empty() && !text.ends_with('\n')) section += "\n[no line end]\n";
    return section;
}

// The command line as a person would type it, the exit status, then stdout and stderr whole.
std::string Layout(const std::vector<std::string>& args, const Outcome& outcome)
{
    std::string text = "$ orqlog";
    for (const std::string& arg : args) text += ' ' + arg;
    text += "\nexit status " + std::to_string(outcome.status) + '\n';
    return text + Section("stdout", outcome.out) + Section("stderr", outcome.err);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool UpdatingExpectedFiles()
{
    const char* update = std::getenv("ORQ_UPDATE_EXPECTED");
    return update != nullptr && std::string(update) == "1";
}

class ExpectedOutputTest : public ::testing::TestWithParam<OutputCase> {
protected:
    ExpectedOutputTest() : m_project(false)
    {
        fs::copy(fs::path(ORQ_SOURCE_DIR) / "examples" / "north-field", m_project.Root(),
                 fs::copy_options::recursive);
    }

    // The run's layout, with the scratch folder written as the placeholder.
    std::string Run(const std::vector<std::string>& args) const
    {
        const std::string folder = m_project.Root().string();
        std::vector<std::string> concrete;
        concrete.reserve(args.size());
        for (const std::string& arg : args) concrete.push_back(ReplaceAll(arg, kProject, folder));
        return ReplaceAll(Layout(args, RunOrqlog(concrete)), folder, kProject);
    }

    ScratchProject m_project;
};

TEST_P(ExpectedOutputTest, PrintsWhatItsFileHolds)
{
    const OutputCase& run = GetParam();
    const fs::path file = fs::path(ORQ_SOURCE_DIR) / "tests" / "commands" / "expected" / (run.name + ".out");
    if (run.prepare != nullptr) run.prepare(m_project.Root());
    const std::string actual = Run(run.args);
    if (UpdatingExpectedFiles()) {
        std::ofstream(file, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << file.string();
    }
    ASSERT_TRUE(fs::exists(file)) << file.string()
                                  << " is missing; ORQ_UPDATE_EXPECTED=1 writes it from this run:\n"
                                  << actual;
    const std::string expected = ReadFile(file);
    if (actual != expected) {
        ADD_FAILURE() << orqlog::test::UnifiedDiff(expected, actual, "expected/" + run.name + ".out",
                                                   "this run");
    }
}

INSTANTIATE_TEST_SUITE_P(ExpectedOutput, ExpectedOutputTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

}  // namespace
