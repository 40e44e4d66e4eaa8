#pragma once

#include "framework/CString.h"
#include "framework/dialog/ControlNotification.h"

class CDialog;

// Base of every control model a dialog holds under a control id. A control belongs to at most
// one dialog, which owns it as a member and registers it with CDialog::AddControl.
//
// Operations named as in the framework (SetWindowText, EnableWindow, ...) are what the dialog's
// own code calls and never notify. The operations under "what a person does" stand for the user
// acting on the control: they do nothing on a disabled control or in a dialog that is not open,
// say so by returning false, and notify the dialog as the control would.
class CDialogControl {
public:
    CDialogControl() = default;
    virtual ~CDialogControl() = default;
    CDialogControl(const CDialogControl&) = delete;
    CDialogControl& operator=(const CDialogControl&) = delete;

    // The control id it was registered under; 0 before that.
    int GetDlgCtrlID() const { return m_id; }

    void SetWindowText(const char* text) { m_text = text; }
    CString GetWindowText() const { return m_text; }

    void EnableWindow(bool enable = true) { m_enabled = enable; }
    bool IsWindowEnabled() const { return m_enabled; }

protected:
    // Whether a person can act on the control now.
    bool AcceptsInput() const;
    // Passes the event to the dialog's handlers; false when none took it.
    bool NotifyParent(ControlEvent event, int row = -1, int column = -1) const;

private:
    friend class CDialog;

    CDialog* m_parent = nullptr;
    int m_id = 0;
    CString m_text;
    bool m_enabled = true;
};
