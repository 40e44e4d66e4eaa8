#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orqlog {

class Project;

// One thing `orqlog demo` shows on the example project, in the order they run.
struct DemoStep {
    std::string title;
    void (*run)(Project& project, std::ostream& out);
};

const std::vector<DemoStep>& DemoSteps();

}  // namespace orqlog
