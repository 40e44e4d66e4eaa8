#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orqlog::test {

// Files, file names and terminal text are UTF-8, while the tests' plain literals compile to GBK.
inline std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Writes the bytes as they are.
void WriteFile(const std::filesystem::path& path, const std::string& text);

// What one run of orqlog printed, and its exit status.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunOrqlog(const std::vector<std::string>& args);

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace orqlog::test
