#pragma once

#include "framework/dialog/CDialogControl.h"

// An edit box: its text is the window text.
class CEdit : public CDialogControl {
public:
    // The selected characters, from start up to end (byte positions); end -1 means to the end
    // of the text.
    void SetSel(int start, int end)
    {
        m_selStart = start;
        m_selEnd = end;
    }
    int GetSelStart() const { return m_selStart; }
    int GetSelEnd() const { return m_selEnd; }

    // What a person does: replaces the text by typing. False when the edit is disabled or its
    // dialog is not open.
    bool Type(const char* text);

private:
    int m_selStart = 0;
    int m_selEnd = 0;
};
