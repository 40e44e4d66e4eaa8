#pragma once

#include <optional>

#include "framework/dialog/ScriptedReplies.h"
#include "utility/FolderChooser.h"

// Records every folder question and answers from the queued replies (a folder, or no value
// for Cancel), then with Cancel.
class ScriptedFolderChooser : public IFolderChooser,
                              public ScriptedReplies<FolderQuestion, std::optional<CString>> {
public:
    std::optional<CString> ChooseFolder(const FolderQuestion& question) override;
};
