#pragma once

#include <optional>

#include "framework/dialog/CFileDialog.h"
#include "framework/dialog/ScriptedReplies.h"

// Records every file dialog and answers from the queued replies (a path, or no value for
// Cancel), then with Cancel.
class ScriptedFileDialog : public IFileDialogService,
                           public ScriptedReplies<FileDialogRequest, std::optional<CString>> {
public:
    std::optional<CString> ChooseFile(const FileDialogRequest& request) override;
};
