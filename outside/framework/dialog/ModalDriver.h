#pragma once

#include "framework/dialog/ServiceScope.h"

class CDialog;

// The person in front of a modal dialog: acts on its controls and buttons until the dialog ends
// itself, or gives up by returning while the dialog is still open. A dialog opened by another
// one's handler is driven by a nested call.
class IModalDriver {
public:
    virtual ~IModalDriver() = default;
    virtual void Drive(CDialog& dialog) = 0;
};

template <>
IModalDriver*& ServiceScope<IModalDriver>::Slot();
using ModalDriverScope = ServiceScope<IModalDriver>;
