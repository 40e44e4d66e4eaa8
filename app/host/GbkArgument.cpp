#include "host/GbkArgument.h"

#include "framework/GbkText.h"
#include "host/InputError.h"

namespace orqlog {

CString GbkArgument(const std::string& utf8Argument, const std::string& where)
{
    std::string gbkText;
    if (!gbk::TryFromUtf8(utf8Argument, gbkText)) {
        throw InputError(where, 0, "the argument \"" + utf8Argument + "\" is not text the project can hold");
    }
    return CString(std::move(gbkText));
}

}  // namespace orqlog
