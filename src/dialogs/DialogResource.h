#pragma once

#include <vector>

#include "framework/CString.h"

class CDialog;

// The kinds of control a dialog template holds.
enum class DialogControlKind {
    Button,
    DefaultButton,  // the button Enter presses
    Static,
    GroupBox,
    Edit,
    CheckBox,
    RadioButton,
    ListBox,
    DropDownList,
    DatePicker,
    Grid,
};

struct DialogControlResource {
    int id = 0;  // IDC_STATIC for controls nobody refers to
    DialogControlKind kind = DialogControlKind::Static;
    CString text;
};

// A dialog template as data, so that any front end can draw the same dialog: its caption, its
// size in dialog units and its controls in tab order.
struct DialogResource {
    int id = 0;
    CString caption;
    int width = 0;
    int height = 0;
    std::vector<DialogControlResource> controls;

    // The control with this id, or null (IDC_STATIC finds the first label).
    const DialogControlResource* FindControl(int controlId) const;
};

// The template with this id, or null.
const DialogResource* FindDialogResource(int id);

// What creating the dialog's window from its template would do: gives the dialog the template's
// caption and every registered control the template's text for it. A dialog without a template,
// or with a registered control the template lacks, raises CInvalidArgException: both are slips
// in the dialog's code.
void InitDialogFromResource(CDialog& dialog);
