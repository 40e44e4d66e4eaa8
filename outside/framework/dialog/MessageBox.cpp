#include "framework/dialog/MessageBox.h"

#include "framework/CInvalidArgException.h"

template <>
IMessageBoxService*& ServiceScope<IMessageBoxService>::Slot()
{
    static IMessageBoxService* installed = nullptr;
    return installed;
}

MessageBoxKind MessageBoxKindOf(unsigned int type)
{
    switch (type) {
        case MB_OK:
            return MessageBoxKind::Ok;
        case MB_OKCANCEL | MB_ICONQUESTION:
            return MessageBoxKind::OkCancelQuestion;
        case MB_YESNO | MB_ICONQUESTION:
            return MessageBoxKind::YesNoQuestion;
        case MB_OK | MB_ICONEXCLAMATION:
            return MessageBoxKind::OkExclamation;
        default:
            AfxThrowInvalidArgException();
    }
}

int DefaultAnswerOf(MessageBoxKind kind) { return kind == MessageBoxKind::YesNoQuestion ? IDYES : IDOK; }

bool IsAnswerOf(MessageBoxKind kind, int answer)
{
    switch (kind) {
        case MessageBoxKind::Ok:
        case MessageBoxKind::OkExclamation:
            return answer == IDOK;
        case MessageBoxKind::OkCancelQuestion:
            return answer == IDOK || answer == IDCANCEL;
        case MessageBoxKind::YesNoQuestion:
            return answer == IDYES || answer == IDNO;
    }
    return false;
}

int AfxMessageBox(const char* text, unsigned int type)
{
    const MessageBoxKind kind = MessageBoxKindOf(type);
    IMessageBoxService* service = MessageBoxScope::Installed();
    if (service == nullptr) return DefaultAnswerOf(kind);
    const int answer = service->Show(CString(text), kind);
    if (!IsAnswerOf(kind, answer)) AfxThrowInvalidArgException();
    return answer;
}
