#include "support/orqlog/CommandTestSupport.h"

#include <fstream>
#include <sstream>

#include "commands/CommandLine.h"

namespace orqlog::test {

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

Outcome RunOrqlog(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = Run(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace orqlog::test
