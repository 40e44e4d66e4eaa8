#pragma once

#include <string>

#include "framework/CString.h"

namespace orqlog {

class Project;

// A text argument of the command line (UTF-8) as the library's GBK; a usage error naming the
// argument when it cannot be converted.
CString GbkArgument(const std::string& utf8Text, const std::string& what);

// The well named by an argument, in GBK; refused at the project's folder when it has no such well.
CString WellArgument(Project& project, const std::string& utf8Name);

// The curve of the well that an argument names, as the well log spells it. Names match without
// regard to ASCII case ("gr" finds "GR"), an exact match first; a name that matches nothing, or
// matches two curves only by case, is refused with the curves the well has.
CString CurveArgument(Project& project, const CString& well, const std::string& utf8Name);

// A depth or other number given on the command line, read as every number of the host is; a
// usage error naming the argument when it is not one.
double NumberArgument(const std::string& text, const char* what);

}  // namespace orqlog
