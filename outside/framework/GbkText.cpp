#include "framework/GbkText.h"

#include <iconv.h>

#include <cerrno>

namespace gbk {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (IsOpen()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as the handle (iconv_t)-1, so the cast is the interface's own.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    std::size_t operator()(char** in, std::size_t* inLeft, char** out, std::size_t* outLeft)
    {
        return iconv(m_cd, in, inLeft, out, outLeft);
    }

private:
    iconv_t m_cd;
};

// Converts text; on an invalid or incomplete sequence either substitutes and goes on, or fails.
bool Convert(const char* to, const char* from, std::string_view text, std::string_view replacement,
             std::string& out)
{
    Converter convert(to, from);
    if (!convert.IsOpen()) return false;

    out.clear();
    std::string input(text);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    bool clean = true;
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = convert(&in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        clean = false;
        if (replacement.empty()) return false;
        out.append(replacement);
        ++in;
        --inLeft;
    }
    return clean;
}

}  // namespace

std::string_view CutToWholeChars(std::string_view text, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CharLength(text, end);
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

std::string ToUtf8(std::string_view gbkText)
{
    std::string out;
    Convert("UTF-8", "GBK", gbkText, "\xEF\xBF\xBD", out);
    return out;
}

std::string FromUtf8(std::string_view utf8Text)
{
    std::string out;
    Convert("GBK", "UTF-8", utf8Text, "?", out);
    return out;
}

bool TryFromUtf8(std::string_view utf8Text, std::string& gbkText)
{
    return Convert("GBK", "UTF-8", utf8Text, {}, gbkText);
}

bool TryToUtf8(std::string_view gbkText, std::string& utf8Text)
{
    return Convert("UTF-8", "GBK", gbkText, {}, utf8Text);
}

}  // namespace gbk
