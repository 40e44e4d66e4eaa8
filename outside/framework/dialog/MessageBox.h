#pragma once

#include "framework/CString.h"
#include "framework/dialog/DialogIds.h"
#include "framework/dialog/ServiceScope.h"

// Button and icon flags of a message box, combined into its type.
inline constexpr unsigned int MB_OK = 0x00U;
inline constexpr unsigned int MB_OKCANCEL = 0x01U;
inline constexpr unsigned int MB_YESNO = 0x04U;
inline constexpr unsigned int MB_ICONQUESTION = 0x20U;
inline constexpr unsigned int MB_ICONEXCLAMATION = 0x30U;

// The only message boxes the library shows.
enum class MessageBoxKind {
    Ok,                // MB_OK
    OkCancelQuestion,  // MB_OKCANCEL | MB_ICONQUESTION
    YesNoQuestion,     // MB_YESNO | MB_ICONQUESTION
    OkExclamation,     // MB_OK | MB_ICONEXCLAMATION
};

// The kind a type stands for; any other combination of flags raises CInvalidArgException.
MessageBoxKind MessageBoxKindOf(unsigned int type);
// The answer of the default button: IDYES for Yes/No boxes, IDOK for the others.
int DefaultAnswerOf(MessageBoxKind kind);
// Whether the box has a button that gives this answer.
bool IsAnswerOf(MessageBoxKind kind, int answer);

// Shows a message to a person and returns the button pressed.
class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    virtual int Show(const CString& text, MessageBoxKind kind) = 0;
};

template <>
IMessageBoxService*& ServiceScope<IMessageBoxService>::Slot();
using MessageBoxScope = ServiceScope<IMessageBoxService>;

// Shows text through the installed service and returns IDOK, IDCANCEL, IDYES or IDNO. Without
// a service nobody can be asked: nothing is shown and the default button answers. An answer the
// box does not offer raises CInvalidArgException.
int AfxMessageBox(const char* text, unsigned int type = MB_OK);
