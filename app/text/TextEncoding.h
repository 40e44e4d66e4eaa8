#pragma once

#include <string>
#include <string_view>

namespace orqlog {

// The encoding of the project's text files. Inside, all text is GBK.
enum class TextEncoding { Utf8, Gbk };

// Parses the value of --encoding ("utf-8", "utf8", "gbk", "cp936"); false for anything else.
bool ParseTextEncoding(std::string_view name, TextEncoding& encoding);

// Turns one line of a project file into GBK; false when the bytes are not valid in the encoding.
bool ToGbk(std::string_view text, TextEncoding encoding, std::string& gbkText);

// Why ToGbk refused a line, in words for the user: bytes that are not valid in the encoding, or
// (for UTF-8) the first character GBK has no code for.
std::string DescribeGbkFailure(std::string_view text, TextEncoding encoding);

}  // namespace orqlog
