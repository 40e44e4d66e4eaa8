#include "text/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "framework/GbkText.h"

namespace orqlog {
namespace {

// Length of the well-formed UTF-8 sequence that starts at text[pos], 0 when the bytes there are
// not one (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

unsigned CodePoint(std::string_view sequence)
{
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    unsigned code = static_cast<unsigned char>(sequence[0]) & kLeadMask[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return code;
}

std::string DescribeUtf8Failure(std::string_view text)
{
    std::string ignored;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0) break;
        const std::string_view character = text.substr(pos, length);
        if (!gbk::TryFromUtf8(character, ignored)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", CodePoint(character));
            return "the line holds \"" + std::string(character) + "\" (" + code +
                   "), a character GBK cannot hold";
        }
        pos += length;
    }
    return "the line is not valid UTF-8 (for GBK files give --encoding gbk)";
}

}  // namespace

bool ParseTextEncoding(std::string_view name, TextEncoding& encoding)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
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

std::string_view CutToWholeCharacters(std::string_view text, std::size_t maxBytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Gbk) return gbk::CutToWholeChars(text, maxBytes);
    if (text.size() <= maxBytes) return text;
    // A UTF-8 character starts at any byte that is not a continuation byte (10xxxxxx).
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string ValidUtf8(std::string_view text)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0) {
            valid += kReplacement;
            ++pos;
        } else {
            valid.append(text, pos, length);
            pos += length;
        }
    }
    return valid;
}

std::string ToTerminalText(std::string_view text, TextEncoding encoding)
{
    return encoding == TextEncoding::Gbk ? gbk::ToUtf8(text) : ValidUtf8(text);
}

bool ToGbk(std::string_view text, TextEncoding encoding, std::string& gbkText)
{
    if (encoding == TextEncoding::Utf8) return gbk::TryFromUtf8(text, gbkText);
    std::string ignored;
    if (!gbk::TryToUtf8(text, ignored)) return false;
    gbkText.assign(text);
    return true;
}

std::string DescribeGbkFailure(std::string_view text, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? DescribeUtf8Failure(text) : "the line is not valid GBK";
}

}  // namespace orqlog
