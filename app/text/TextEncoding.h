#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orqlog {

// The encoding of the project's text files. Inside, all text is GBK.
enum class TextEncoding { Utf8, Gbk };

// Parses the value of --encoding ("utf-8", "utf8", "gbk", "cp936"); false for anything else.
bool ParseTextEncoding(std::string_view name, TextEncoding& encoding);

// Turns one line of a project file into GBK; false when the bytes are not valid in the encoding.
bool ToGbk(std::string_view text, TextEncoding encoding, std::string& gbkText);

// The longest prefix of text within maxBytes that ends at a whole character of the encoding, so
// a quoted piece of a file never ends in half a character.
std::string_view CutToWholeCharacters(std::string_view text, std::size_t maxBytes, TextEncoding encoding);

// Text of a file in its encoding as UTF-8 for the terminal; bytes that are not valid in the
// encoding each become U+FFFD, so whatever a file holds, the terminal gets valid UTF-8.
std::string ToTerminalText(std::string_view text, TextEncoding encoding);

// The same for text that should already be UTF-8 (arguments, file names, messages).
std::string ValidUtf8(std::string_view text);

// Why ToGbk refused a line, in words for the user: bytes that are not valid in the encoding, or
// (for UTF-8) the first character GBK has no code for.
std::string DescribeGbkFailure(std::string_view text, TextEncoding encoding);

}  // namespace orqlog
