#pragma once

#include "framework/dialog/CDialogControl.h"

// A push button. Only buttons whose text or enabled state the dialog changes need a model; the
// others exist through their click handlers.
class CButton : public CDialogControl {
public:
    // What a person does: clicks the button, which notifies Clicked. False when the button is
    // disabled or its dialog is not open.
    bool Click();

protected:
    // What the button itself does with a click before the dialog hears of it.
    virtual void OnClicked() {}
};
