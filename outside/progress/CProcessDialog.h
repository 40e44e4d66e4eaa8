#pragma once

#include "framework/CString.h"
#include "framework/dialog/ServiceScope.h"

// The shared progress window of long operations. Callers set a title, a maximum and a position
// while they work and close the window at the end; they never read anything back, and nobody can
// cancel. The host installs a terminal version, tests a recorder; with none installed the
// progress goes nowhere.
class CProcessDialog {
public:
    virtual ~CProcessDialog() = default;

    virtual void SetTitle(const char* title) = 0;
    virtual void SetMaxValue(int maxValue) = 0;
    virtual void SetPos(int pos) = 0;
    // Closes the window; the next SetTitle or SetPos opens it again.
    virtual void Uninitialize() = 0;
};

template <>
CProcessDialog*& ServiceScope<CProcessDialog>::Slot();
using ProcessDialogScope = ServiceScope<CProcessDialog>;

// The installed progress window, or one that shows nothing; never null.
CProcessDialog* AfxGetProcessDialog();
