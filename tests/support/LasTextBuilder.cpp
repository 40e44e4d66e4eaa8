#include "support/LasTextBuilder.h"

#include <utility>

namespace orqlog::test {

LasTextBuilder& LasTextBuilder::Version(std::string value)
{
    m_version = std::move(value);
    return *this;
}

LasTextBuilder& LasTextBuilder::Wrapped()
{
    m_wrapped = true;
    return *this;
}

LasTextBuilder& LasTextBuilder::Well(std::string name)
{
    m_well = std::move(name);
    return *this;
}

LasTextBuilder& LasTextBuilder::WellItem(std::string line)
{
    m_wellItems.push_back(std::move(line));
    return *this;
}

LasTextBuilder& LasTextBuilder::Index(std::string line)
{
    m_index = std::move(line);
    return *this;
}

LasTextBuilder& LasTextBuilder::Curve(std::string line)
{
    m_curves.push_back(std::move(line));
    return *this;
}

LasTextBuilder& LasTextBuilder::Curves(const std::vector<std::string>& lines)
{
    m_curves.insert(m_curves.end(), lines.begin(), lines.end());
    return *this;
}

LasTextBuilder& LasTextBuilder::Row(std::string line)
{
    m_rows.push_back(std::move(line));
    return *this;
}

std::vector<std::string> LasTextBuilder::HeaderLines() const
{
    std::vector<std::string> lines = {"~V", "VERS. " + m_version + " :",
                                      m_wrapped ? "WRAP. YES :" : "WRAP. NO :", "~W", "NULL. -999.25 :"};
    if (!m_well.empty()) lines.push_back("WELL. " + m_well + " :");
    lines.insert(lines.end(), m_wellItems.begin(), m_wellItems.end());
    lines.push_back("~C");
    lines.push_back(m_index);
    lines.insert(lines.end(), m_curves.begin(), m_curves.end());
    lines.push_back("~A");
    return lines;
}

std::string LasTextBuilder::Text() const
{
    std::string text;
    for (const std::string& line : HeaderLines()) text += line + "\n";
    for (const std::string& line : m_rows) text += line + "\n";
    return text;
}

int LasTextBuilder::FirstRowLine() const { return static_cast<int>(HeaderLines().size()) + 1; }

}  // namespace orqlog::test
