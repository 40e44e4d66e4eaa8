#pragma once

#include <string>

#include "framework/CString.h"

namespace orqlog {

// A command-line argument (UTF-8) as the library's GBK text; an InputError naming `where` when
// the argument is not valid UTF-8 or holds characters GBK lacks.
CString GbkArgument(const std::string& utf8Argument, const std::string& where);

}  // namespace orqlog
