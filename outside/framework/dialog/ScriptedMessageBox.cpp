#include "framework/dialog/ScriptedMessageBox.h"

int ScriptedMessageBox::Show(const CString& text, MessageBoxKind kind)
{
    return Answer(ShownMessage{text, kind}, DefaultAnswerOf(kind));
}
