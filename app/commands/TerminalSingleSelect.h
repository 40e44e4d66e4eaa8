#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "progress/SingleSelect.h"

namespace orqlog {

// Asks for a choice at the terminal: the title and the numbered texts go to the prompt stream,
// the number is read from the input. When the input is no terminal nobody can answer, so
// nothing is asked and the choice counts as cancelled; Offered() keeps what was on offer, so the
// command can say what it could not ask.
class TerminalSingleSelect : public ISingleSelectService {
public:
    TerminalSingleSelect(std::istream& in, std::ostream& prompt, bool inputIsTerminal)
        : m_in(in), m_prompt(prompt), m_bInputIsTerminal(inputIsTerminal)
    {
    }

    int Choose(CString& chosen, const CStringArray& items, const char* title) override;

    const std::vector<std::string>& Offered() const { return m_offered; }
    bool Unasked() const { return !m_offered.empty() && !m_bInputIsTerminal; }

private:
    std::istream& m_in;
    std::ostream& m_prompt;
    bool m_bInputIsTerminal;
    std::vector<std::string> m_offered;
};

}  // namespace orqlog
