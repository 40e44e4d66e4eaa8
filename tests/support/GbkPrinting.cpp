#include "support/GbkPrinting.h"

#include "framework/GbkText.h"

void PrintTo(const CString& text, std::ostream* os) { *os << '"' << gbk::ToUtf8(text.str()) << '"'; }
