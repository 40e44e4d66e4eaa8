#pragma once

#include <optional>

#include "framework/CString.h"
#include "framework/dialog/ServiceScope.h"

// What a person is asked: the question, and the folder the chooser opens at (empty: the
// chooser's own choice).
struct FolderQuestion {
    CString title;
    CString startFolder;
    friend bool operator==(const FolderQuestion&, const FolderQuestion&) = default;
};

// Lets a person choose a folder; no value when the person cancels.
class IFolderChooser {
public:
    virtual ~IFolderChooser() = default;
    virtual std::optional<CString> ChooseFolder(const FolderQuestion& question) = 0;
};

template <>
IFolderChooser*& ServiceScope<IFolderChooser>::Slot();
using FolderChooserScope = ServiceScope<IFolderChooser>;

// Asks the installed chooser for a folder under the given title, opening at startFolder when
// one is given. Without a chooser nobody can choose, which counts as cancelled; so does
// choosing an empty path.
std::optional<CString> AfxGetFolder(const char* title, const char* startFolder = nullptr);
