#pragma once

#include <ostream>
#include <string>

#include "progress/CProcessDialog.h"

namespace orqlog {

// The progress window at a terminal: one line on stderr, redrawn in place as the position moves
// and wiped when the work ends. Anywhere but a terminal (a file, a pipe, a test's stream) it
// stays silent, so what a command prints is the same however it is run.
class TerminalProgressBar : public CProcessDialog {
public:
    // Draws on `err` only when `err` is the process's stderr and that is a terminal.
    explicit TerminalProgressBar(std::ostream& err);
    // Draws on `err` when told to, wherever it leads.
    TerminalProgressBar(std::ostream& err, bool draw) : m_err(err), m_bEnabled(draw) {}

    void SetTitle(const char* title) override;
    void SetMaxValue(int maxValue) override;
    void SetPos(int pos) override;
    void Uninitialize() override;

private:
    void Draw();

    std::ostream& m_err;
    bool m_bEnabled;
    bool m_bShown = false;
    std::string m_title;
    int m_iMax = 0;
    int m_iPos = 0;
    int m_iDrawnPercent = -1;
};

}  // namespace orqlog
