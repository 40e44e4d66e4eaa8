#include "commands/TerminalSingleSelect.h"

#include "text/NumberText.h"
#include "text/Terminal.h"

namespace orqlog {

int TerminalSingleSelect::Choose(CString& chosen, const CStringArray& items, const char* title)
{
    m_offered.clear();
    for (int i = 0; i < items.GetSize(); ++i) m_offered.push_back(Utf8(items[i]));
    if (!m_bInputIsTerminal) return 0;
    m_prompt << Utf8(CString(title)) << '\n';
    for (std::size_t i = 0; i < m_offered.size(); ++i)
        m_prompt << "  " << i + 1 << ". " << m_offered[i] << '\n';
    m_prompt << "number (empty to cancel): " << std::flush;
    std::string answer;
    if (!std::getline(m_in, answer)) return 0;
    const NumberReading reading = ParseNumber(answer);
    if (reading.fault != NumberFault::None) return 0;
    const double number = reading.value;
    if (number < 1.0 || number > static_cast<double>(m_offered.size()) || number != static_cast<int>(number))
        return 0;
    chosen = items[static_cast<int>(number) - 1];
    return 1;
}

}  // namespace orqlog
