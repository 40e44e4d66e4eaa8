#include "utility/ScriptedFolderChooser.h"

std::optional<CString> ScriptedFolderChooser::ChooseFolder(const FolderQuestion& question)
{
    return Answer(question, std::nullopt);
}
