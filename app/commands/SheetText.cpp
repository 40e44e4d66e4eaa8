/*
 * Turns stored sheet texts and float values into terminal text.
 */
#include "commands/SheetText.h"

#include <cstdio>
#include <limits>

#include "text/Terminal.h"

namespace orqlog {

std::string SheetField(const CString& gbkText)
{
    if (gbkText.IsEmpty()) return "-";
    std::string text = Utf8(gbkText);
    std::string oneLine;
    oneLine.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A CRLF pair counts as one break, so "a\r\nb" gives "a / b", while "a\n\nb" gives "a
            // /  / b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            oneLine += " / ";
        } else {
            oneLine += text[i];
        }
    }
    return oneLine;
}

std::string SheetValue(float value)
{
    if (value == std::numeric_limits<float>::max()) return "-";
    char buffer[32];
    // Example: 12.5 prints as "12.5", and 1e7 prints as "1e+07".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace orqlog
