#include "las/LasHeaderLine.h"

#include "las/LasText.h"

namespace orqlog {
namespace {

std::size_t FindValueEnd(std::string_view line, std::size_t dot)
{
    std::size_t colon = line.find(':', dot);
    while (colon != std::string_view::npos) {
        if (colon + 1 == line.size() || IsLasBlank(line[colon + 1])) return colon;
        colon = line.find(':', colon + 1);
    }
    const std::size_t last = line.rfind(':');
    return last != std::string_view::npos && last > dot ? last : line.size();
}

}  // namespace

std::optional<LasHeaderLine> SplitLasHeaderLine(std::string_view line)
{
    const std::size_t dot = line.find('.');
    if (dot == std::string_view::npos || line.substr(0, dot).find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t valueEnd = FindValueEnd(line, dot);
    std::size_t unitEnd = dot + 1;
    while (unitEnd < valueEnd && !IsLasBlank(line[unitEnd])) ++unitEnd;

    LasHeaderLine item;
    item.mnemonic = TrimLasBlanks(line.substr(0, dot));
    item.unit = line.substr(dot + 1, unitEnd - dot - 1);
    item.value = TrimLasBlanks(line.substr(unitEnd, valueEnd - unitEnd));
    if (valueEnd < line.size()) item.description = TrimLasBlanks(line.substr(valueEnd + 1));
    return item;
}

}  // namespace orqlog
