// Writes the example project's settings files through the library, so that the bundled project
// shows what a geologist's settings look like:
//   build/examples/make_example_settings examples/north-field
// The output is the same on every run: nothing is left to chance.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "ExamplePerforationSettings.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"

namespace {
constexpr unsigned kSeed = 20261212;
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_example_settings PROJECT\n";
        return 2;
    }
    try {
        std::srand(kSeed);
        orqlog::Project project(argv[1], orqlog::TextEncoding::Utf8, orqlog::LogCurves::Skip, std::cerr);
        std::filesystem::create_directories(project.SettingsFolder());
        WriteExamplePerforationSettings(project.Root());
    } catch (const orqlog::Refusal& refusal) {
        std::cerr << refusal.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "make_example_settings: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
