#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "framework/CString.h"
#include "framework/dialog/CDialogControl.h"
#include "framework/dialog/CToolTipCtrl.h"
#include "framework/dialog/ControlNotification.h"
#include "framework/dialog/DialogIds.h"

// A modal dialog without a window system. Its behaviour is its code: a derived dialog keeps
// models of its controls as members and registers them under their control ids, registers
// handlers for what a person does to them, fills them in OnInitDialog and judges them in OnOK.
//
// DoModal runs OnInitDialog, then hands the dialog to the installed modal driver, which acts as
// the person (types into controls, clicks cells and buttons) until the dialog ends itself with
// EndDialog. Without a driver nobody can act, so the dialog ends with IDCANCEL right after
// OnInitDialog; a driver that stops acting on an open dialog leaves it the same way.
class CDialog {
public:
    explicit CDialog(int resourceId);
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    int GetResourceId() const { return m_resourceId; }

    // The caption.
    void SetWindowText(const char* caption) { m_caption = caption; }
    CString GetWindowText() const { return m_caption; }

    // Runs the dialog; returns the code it ended with (IDOK, IDCANCEL or a dialog's own).
    // Running a dialog that is already open raises CInvalidArgException.
    int DoModal();
    void EndDialog(int result);
    bool IsOpen() const { return m_open; }
    // The code of the last EndDialog; 0 before the dialog ended.
    int GetResult() const { return m_result; }

    // The control registered under id, or null.
    CDialogControl* FindControl(int id);
    // The control registered under id as the kind the caller expects; raises
    // CInvalidArgException when there is none or it is of another kind.
    template <class Control>
    Control& GetControl(int id);
    // The ids of all registered controls, ascending.
    std::vector<int> GetControlIds() const;

    CToolTipCtrl& GetToolTip() { return m_toolTip; }
    const CToolTipCtrl& GetToolTip() const { return m_toolTip; }

    // The control with the keyboard focus; 0 when none was given it.
    void GotoDlgCtrl(const CDialogControl& control) { m_focusId = control.GetDlgCtrlID(); }
    int GetFocusId() const { return m_focusId; }

    // What a person does: clicks the button id: IDOK, IDCANCEL, a registered button or one the
    // dialog has a click handler for. Returns false when the dialog is not open, the button is
    // disabled or the dialog has no such button. Clicking a control that is no button raises
    // CInvalidArgException.
    bool ClickButton(int id);

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    // Registers a control model the dialog owns; an id may hold one control.
    void AddControl(int id, CDialogControl& control);
    // Registers the code that answers event on control id; one handler per id and event.
    // A handler for Clicked on IDOK or IDCANCEL takes the place of OnOK or OnCancel.
    void AddHandler(int id, ControlEvent event, NotificationHandler handler);
    void AddClickHandler(int id, std::function<void()> handler);

private:
    friend class CDialogControl;

    bool Dispatch(const ControlNotification& notification);

    int m_resourceId;
    CString m_caption;
    bool m_open = false;
    int m_result = 0;
    int m_focusId = 0;
    std::map<int, CDialogControl*> m_controls;
    std::map<std::pair<int, ControlEvent>, NotificationHandler> m_handlers;
    CToolTipCtrl m_toolTip;
};

template <class Control>
Control& CDialog::GetControl(int id)
{
    auto* control = dynamic_cast<Control*>(FindControl(id));
    if (control == nullptr) AfxThrowInvalidArgException();
    return *control;
}
