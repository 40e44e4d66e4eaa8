#pragma once

#include "framework/CString.h"
#include "framework/dialog/MessageBox.h"
#include "framework/dialog/ScriptedReplies.h"

// One message as it was shown.
struct ShownMessage {
    CString text;
    MessageBoxKind kind;
};

// Records every message and answers from the queued replies (IDOK, IDCANCEL, IDYES, IDNO),
// then with the default button.
class ScriptedMessageBox : public IMessageBoxService, public ScriptedReplies<ShownMessage, int> {
public:
    int Show(const CString& text, MessageBoxKind kind) override;
};
