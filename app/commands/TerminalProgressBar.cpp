#include "commands/TerminalProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "text/Terminal.h"

namespace orqlog {
namespace {

constexpr int kBarWidth = 30;
constexpr int kPercent = 100;

}  // namespace

TerminalProgressBar::TerminalProgressBar(std::ostream& err)
    : TerminalProgressBar(err, &err == &std::cerr && isatty(STDERR_FILENO) != 0)
{
}

void TerminalProgressBar::SetTitle(const char* title)
{
    m_title = Utf8(title);
    // A title alone would redraw the line for every well; it shows with the next step of the bar.
    if (!m_bShown) Draw();
}

void TerminalProgressBar::SetMaxValue(int maxValue)
{
    m_iMax = std::max(maxValue, 0);
    m_iDrawnPercent = -1;
}

void TerminalProgressBar::SetPos(int pos)
{
    m_iPos = std::clamp(pos, 0, m_iMax);
    const int percent = m_iMax > 0 ? m_iPos * kPercent / m_iMax : 0;
    if (percent != m_iDrawnPercent) Draw();
}

void TerminalProgressBar::Uninitialize()
{
    if (m_bEnabled && m_bShown) m_err << "\r\033[K" << std::flush;
    m_bShown = false;
    m_iDrawnPercent = -1;
}

void TerminalProgressBar::Draw()
{
    if (!m_bEnabled) return;
    const int percent = m_iMax > 0 ? m_iPos * kPercent / m_iMax : 0;
    const int filled = percent * kBarWidth / kPercent;
    m_err << "\r\033[K[" << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent << "% "
          << m_title << std::flush;
    m_bShown = true;
    m_iDrawnPercent = percent;
}

}  // namespace orqlog
