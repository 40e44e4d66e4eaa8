#include "utility/ScriptedFolderChooser.h"

std::optional<CString> ScriptedFolderChooser::ChooseFolder(const CString& title)
{
    return Answer(title, std::nullopt);
}
