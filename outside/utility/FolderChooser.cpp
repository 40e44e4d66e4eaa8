#include "utility/FolderChooser.h"

template <>
IFolderChooser*& ServiceScope<IFolderChooser>::Slot()
{
    static IFolderChooser* installed = nullptr;
    return installed;
}

std::optional<CString> AfxGetFolder(const char* title, const char* startFolder)
{
    IFolderChooser* chooser = FolderChooserScope::Installed();
    if (chooser == nullptr) return std::nullopt;
    std::optional<CString> folder = chooser->ChooseFolder({CString(title), CString(startFolder)});
    if (folder && folder->IsEmpty()) return std::nullopt;
    return folder;
}
