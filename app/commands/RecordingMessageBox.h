#pragma once

#include <vector>

#include "framework/dialog/MessageBox.h"

namespace orqlog {

// The host's message boxes: nobody is at a dialog to answer, so each box is answered with its
// default button and its text is kept for the command to print.
class RecordingMessageBox : public IMessageBoxService {
public:
    int Show(const CString& text, MessageBoxKind kind) override;

    const std::vector<CString>& Texts() const { return m_texts; }

private:
    std::vector<CString> m_texts;
};

}  // namespace orqlog
