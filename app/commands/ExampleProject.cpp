/*
 * Finds the bundled example project in two places in turn: share/orqlog/examples two folders above
 * the running executable, then the build-time examples folder when ORQ_EXAMPLES_DIR is defined.
 */
#include "commands/ExampleProject.h"

#include <system_error>

namespace orqlog {
namespace {
constexpr const char* kProjectName = "north-field";
}

std::filesystem::path FindExampleProject()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto installed = self.parent_path().parent_path() / "share" / "orqlog" / "examples" / kProjectName;
        if (std::filesystem::is_directory(installed)) return installed;
    }
#ifdef ORQ_EXAMPLES_DIR
    auto source = std::filesystem::path(ORQ_EXAMPLES_DIR) / kProjectName;
    if (std::filesystem::is_directory(source)) return source;
#endif
    // An empty path when neither folder exists or the executable's path could not be read.
    return {};
}

}  // namespace orqlog
