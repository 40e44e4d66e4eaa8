#pragma once

#include <functional>

// What a person did to a control, as the dialog's handlers learn it.
enum class ControlEvent {
    Clicked,      // a button or check box was clicked
    SelChange,    // the selection of a list or combo box was changed
    RowClick,     // a grid cell below the fixed rows was clicked
    HeaderClick,  // a cell of a grid's fixed rows was clicked
};

struct ControlNotification {
    int controlId = 0;
    ControlEvent event = ControlEvent::Clicked;
    int row = -1;     // grid events only
    int column = -1;  // grid events only
};

using NotificationHandler = std::function<void(const ControlNotification&)>;
