/*
 * Matches a LAS file to a project well by name. The constructor indexes the well names twice:
 * exactly, and by a key with the blanks trimmed and the letters in upper case. Names that share a
 * key make that key ambiguous. Match tries the LAS well name first, then the file stem.
 */
#include "project/LasWellMatch.h"

#include <utility>

#include "framework/CString.h"

namespace orqlog {
namespace {

// What a name is compared by when matched loosely; empty for a name of blanks only.
std::string LooseKey(std::string_view name)
{
    CString key(name);
    return key.Trim().MakeUpper().str();
}

}  // namespace

LasWellMatch::LasWellMatch(std::vector<std::string> wellNames) : m_wellNames(std::move(wellNames))
{
    for (int i = 0; i < static_cast<int>(m_wellNames.size()); ++i) {
        const std::string& name = m_wellNames[static_cast<std::size_t>(i)];
        m_exact.emplace(name, i);
        const auto [entry, added] = m_loose.emplace(LooseKey(name), i);
        // Wells W-1 and w-1 share the key W-1, so a loose lookup of that key finds nothing.
        if (!added) entry->second = kAmbiguous;
    }
}

std::optional<std::string> LasWellMatch::Match(std::string_view lasWellName, std::string_view fileStem) const
{
    if (auto well = MatchOneName(lasWellName)) return well;
    return MatchOneName(fileStem);
}

std::optional<std::string> LasWellMatch::MatchOneName(std::string_view name) const
{
    const std::string key = LooseKey(name);
    // A blank WELL item matches nothing, which lets the file stem decide.
    if (key.empty()) return std::nullopt;
    int found = kAmbiguous;
    // An exact match is tried first, so W-1 still finds its well even though its key is ambiguous.
    if (const auto exact = m_exact.find(std::string(name)); exact != m_exact.end()) {
        found = exact->second;
    } else if (const auto loose = m_loose.find(key); loose != m_loose.end()) {
        found = loose->second;
    }
    if (found == kAmbiguous) return std::nullopt;
    return m_wellNames[static_cast<std::size_t>(found)];
}

}  // namespace orqlog
