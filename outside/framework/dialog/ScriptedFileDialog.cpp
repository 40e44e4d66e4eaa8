#include "framework/dialog/ScriptedFileDialog.h"

std::optional<CString> ScriptedFileDialog::ChooseFile(const FileDialogRequest& request)
{
    return Answer(request, std::nullopt);
}
