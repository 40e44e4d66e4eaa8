#pragma once

#include <string>

#include "framework/CString.h"

namespace orqlog {

class Project;

// A text argument of the command line (UTF-8) as the library's GBK; an InputError naming the
// argument when it cannot be converted.
CString GbkArgument(const std::string& utf8Text, const std::string& what);

// The well named by an argument, in GBK; an InputError when the project has no such well.
CString WellArgument(Project& project, const std::string& utf8Name);

// A depth or other number given on the command line; an InputError when it is not one.
double NumberArgument(const std::string& text, const char* what);

}  // namespace orqlog
