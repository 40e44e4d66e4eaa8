#pragma once

#include <map>

#include "framework/CString.h"

// The tooltips of a dialog's controls: one text per control id.
class CToolTipCtrl {
public:
    void AddTool(int controlId, const char* text) { m_texts[controlId] = text; }
    // The text of the control's tooltip; empty when it has none.
    CString GetToolText(int controlId) const;

    void Activate(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }

    // Milliseconds before a tooltip shows.
    void SetDelayTime(unsigned int milliseconds) { m_delay = milliseconds; }
    unsigned int GetDelayTime() const { return m_delay; }

private:
    std::map<int, CString> m_texts;
    bool m_active = false;
    unsigned int m_delay = 500;
};
