#include "utility/TextFields.h"

#include <string_view>

int AfxFindStringInArray(const CStringArray& array, const char* text)
{
    const std::string_view wanted = text ? text : "";
    for (int i = 0; i < array.GetSize(); ++i) {
        if (array[i].str() == wanted) return i;
    }
    return -1;
}

int AfxAnalyzeOneLine(const char* line, CStringArray& fields)
{
    fields.RemoveAll();
    const std::string_view text = line ? line : "";
    // Blanks and tabs are ASCII and never GBK trail bytes, so a byte scan splits safely.
    constexpr std::string_view separators = " \t\r\n";
    std::size_t pos = text.find_first_not_of(separators);
    while (pos != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, pos);
        fields.Add(CString(text.substr(pos, end == std::string_view::npos ? end : end - pos)));
        pos = text.find_first_not_of(separators, end == std::string_view::npos ? text.size() : end);
    }
    return fields.GetSize();
}
