/*
 * Implements `orqlog demo` on a fresh temporary copy of the bundled example project. It opens the
 * copy for change, prints a summary, runs each demo step, saves, and reopens the copy read-only to
 * print the summary again. The first Project ends with its block before the reopening, so the
 * second summary shows what was saved. The scratch copy outlives both projects and removes its
 * temporary folder when RunDemo returns, unless --keep was given.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "commands/Commands.h"
#include "commands/DemoSteps.h"
#include "commands/ExampleProject.h"
#include "commands/ProjectSummary.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"

namespace orqlog {
namespace {

// A copy of the example project in a fresh temporary folder, removed afterwards unless kept.
class ScratchCopy {
public:
    explicit ScratchCopy(const std::filesystem::path& source, bool keep) : m_keep(keep)
    {
        // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the
        // folder, so the string must be writable.
        std::string parent = (std::filesystem::temp_directory_path() / "orqlog-demo-XXXXXX").string();
        if (!::mkdtemp(parent.data())) RefuseFile(parent, 0, "cannot create a temporary folder");
        // The example goes into the temporary folder under its own name, which is why removal
        // takes the parent folder.
        m_folder = std::filesystem::path(parent) / source.filename();
        std::filesystem::copy(source, m_folder, std::filesystem::copy_options::recursive);
        // create_directories does nothing when Log/Sys already exists.
        std::filesystem::create_directories(m_folder / "Log" / "Sys");
    }
    ~ScratchCopy()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!m_keep) std::filesystem::remove_all(m_folder.parent_path(), ignored);
    }
    // Copies are deleted so that two objects never remove the same folder.
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    bool m_keep;
};

int RunDemo(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path example = FindExampleProject();
    if (example.empty())
        RefuseFile("examples/north-field", 0, "the bundled example project is not installed");
    // Declared before either Project, so it is destroyed after both.
    const ScratchCopy copy(example, args.Has("--keep"));
    out << "Copied the example project to " << copy.Folder().string() << "\n\n";
    {
        Project project(copy.Folder(), TextEncoding::Utf8, LogCurves::Read, ProjectAccess::Change, err);
        out << "== The project as loaded\n";
        PrintProjectSummary(project, out);
        for (const DemoStep& step : DemoSteps()) {
            out << "\n== " << step.title << "\n";
            step.run(project, out);
        }
        project.Root().SaveDataToFile();
    }
    out << "\n== Saved; the project as it opens again\n";
    Project reopened(copy.Folder(), TextEncoding::Utf8, LogCurves::Read, ProjectAccess::Read, err);
    PrintProjectSummary(reopened, out);
    if (args.Has("--keep")) out << "\nThe copy stays in " << copy.Folder().string() << "\n";
    return 0;
}

}  // namespace

Command DemoCommand()
{
    return {"demo",
            "run what the library can do on a copy of the bundled example project",
            "[--keep]",
            "The example is a synthetic field of 36 wells with strata at three grades and log curves.",
            {{"--keep", OptionSpec::Arity::Flag, "keep the copied project and print where it is"}},
            0,
            0,
            RunDemo};
}

}  // namespace orqlog
