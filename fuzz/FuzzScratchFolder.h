#pragma once

// A scratch folder for a whole fuzzing run, made under the system's temporary folder and
// removed when the fuzzer exits. Fuzz targets write each input into it as files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class FuzzScratchFolder {
public:
    explicit FuzzScratchFolder(const char* name)
    {
        std::string root =
            (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (!::mkdtemp(root.data())) std::abort();
        m_root = root;
    }
    ~FuzzScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    FuzzScratchFolder(const FuzzScratchFolder&) = delete;
    FuzzScratchFolder& operator=(const FuzzScratchFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
};
