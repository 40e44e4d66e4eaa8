#include "host/TextEncoding.h"

#include <algorithm>
#include <cctype>

#include "framework/GbkText.h"

namespace orqlog {

bool ParseTextEncoding(std::string_view name, TextEncoding& encoding)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "utf-8" || lower == "utf8") {
        encoding = TextEncoding::Utf8;
        return true;
    }
    if (lower == "gbk" || lower == "cp936") {
        encoding = TextEncoding::Gbk;
        return true;
    }
    return false;
}

bool ToGbk(std::string_view text, TextEncoding encoding, std::string& gbkText)
{
    if (encoding == TextEncoding::Utf8) return gbk::TryFromUtf8(text, gbkText);
    std::string ignored;
    if (!gbk::TryToUtf8(text, ignored)) return false;
    gbkText.assign(text);
    return true;
}

}  // namespace orqlog
