/*
 * Keeps the text of each message box in arrival order and answers with the default button of its
 * kind.
 */
#include "commands/RecordingMessageBox.h"

namespace orqlog {

int RecordingMessageBox::Show(const CString& text, MessageBoxKind kind)
{
    m_texts.push_back(text);
    return DefaultAnswerOf(kind);
}

}  // namespace orqlog
