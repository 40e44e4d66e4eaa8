#include "support/ScratchProject.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <string>

#include "utility/ProjectPath.h"

namespace {
std::atomic<int> g_counter{0};
}

ScratchProject::ScratchProject(bool withSettingsFolder)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string label = test ? std::string(test->test_suite_name()) + "_" + test->name() : "project";
    for (char& c : label) {
        if (c == '/') c = '_';
    }
    m_root = std::filesystem::temp_directory_path() /
             ("orq_" + std::to_string(::getpid()) + "_" + std::to_string(g_counter++) + "_" + label);
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(withSettingsFolder ? m_root / "Log" / "Sys" : m_root);
    AfxSetProjectPath(m_root.string().c_str());
}

ScratchProject::~ScratchProject()
{
    AfxSetProjectPath("");
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}
