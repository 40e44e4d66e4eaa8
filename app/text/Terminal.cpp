#include "text/Terminal.h"

#include "framework/GbkText.h"

namespace orqlog {

std::string Utf8(const CString& gbkText) { return gbk::ToUtf8(gbkText.str()); }

}  // namespace orqlog
