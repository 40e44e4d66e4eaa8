#pragma once

#include <optional>

#include "framework/CString.h"
#include "framework/dialog/ServiceScope.h"

// Lets a person choose a folder; no value when the person cancels.
class IFolderChooser {
public:
    virtual ~IFolderChooser() = default;
    virtual std::optional<CString> ChooseFolder(const CString& title) = 0;
};

template <>
IFolderChooser*& ServiceScope<IFolderChooser>::Slot();
using FolderChooserScope = ServiceScope<IFolderChooser>;

// Asks the installed chooser for a folder under the given title. Without one nobody can choose,
// which counts as cancelled; so does choosing an empty path.
std::optional<CString> AfxGetFolder(const char* title);
