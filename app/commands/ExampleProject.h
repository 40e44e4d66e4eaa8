#pragma once

#include <filesystem>

namespace orqlog {

// The bundled example project: beside an installed orqlog (share/orqlog/examples) or in the
// source tree it was built from. Empty when neither is there.
std::filesystem::path FindExampleProject();

}  // namespace orqlog
