#pragma once

#include <string>

#include "framework/CString.h"

namespace orqlog {

// The library speaks GBK, the terminal UTF-8: every text the host shows goes through this.
std::string Utf8(const CString& gbkText);

}  // namespace orqlog
