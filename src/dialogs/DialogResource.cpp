#include "dialogs/DialogResource.h"

#include <algorithm>

#include "framework/CInvalidArgException.h"
#include "framework/dialog/CDialog.h"

const DialogControlResource* DialogResource::FindControl(int controlId) const
{
    const auto found = std::ranges::find(controls, controlId, &DialogControlResource::id);
    return found == controls.end() ? nullptr : &*found;
}

void InitDialogFromResource(CDialog& dialog)
{
    const DialogResource* resource = FindDialogResource(dialog.GetResourceId());
    if (resource == nullptr) AfxThrowInvalidArgException();
    dialog.SetWindowText(resource->caption);
    for (const int id : dialog.GetControlIds()) {
        const DialogControlResource* control = resource->FindControl(id);
        if (control == nullptr) AfxThrowInvalidArgException();
        dialog.FindControl(id)->SetWindowText(control->text);
    }
}
