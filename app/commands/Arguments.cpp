#include "commands/Arguments.h"

#include <charconv>
#include <cmath>

#include "diagnostics/InputError.h"
#include "framework/GbkText.h"
#include "project/Project.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

CString GbkArgument(const std::string& utf8Text, const std::string& what)
{
    std::string gbkText;
    if (!gbk::TryFromUtf8(utf8Text, gbkText)) {
        throw InputError(what, 0,
                         "\"" + utf8Text + "\" is not valid UTF-8 or has characters GBK cannot hold");
    }
    return CString(std::move(gbkText));
}

CString WellArgument(Project& project, const std::string& utf8Name)
{
    CString name = GbkArgument(utf8Name, "WELL");
    if (project.Database().GetWellPosition()->FindData(name) < 0) {
        throw InputError(project.Folder().string(), 0, "the project has no well \"" + utf8Name + "\"");
    }
    return name;
}

double NumberArgument(const std::string& text, const char* what)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        throw InputError(what, 0, "\"" + text + "\" is not a number");
    }
    return value;
}

}  // namespace orqlog
