#pragma once

#include <optional>

#include "framework/CString.h"
#include "framework/dialog/ServiceScope.h"

// Flags of the file dialog.
inline constexpr unsigned int OFN_OVERWRITEPROMPT = 0x02U;  // a save dialog confirms replacing a file
inline constexpr unsigned int OFN_HIDEREADONLY = 0x04U;

// What a file dialog asks of a person.
struct FileDialogRequest {
    bool open = true;  // open an existing file, else name a file to save
    CString defaultExtension;
    CString fileName;
    CString filter;  // "Text (*.txt)|*.txt|All Files(*.*)|*.*||"
    unsigned int flags = 0;
};

// Lets a person choose a file; no value when the person cancels.
class IFileDialogService {
public:
    virtual ~IFileDialogService() = default;
    virtual std::optional<CString> ChooseFile(const FileDialogRequest& request) = 0;
};

template <>
IFileDialogService*& ServiceScope<IFileDialogService>::Slot();
using FileDialogScope = ServiceScope<IFileDialogService>;

// The open and save file dialog. Without an installed service nobody can choose: DoModal
// returns IDCANCEL. A chosen name without an extension gets the default extension.
class CFileDialog {
public:
    explicit CFileDialog(bool openFileDialog, const char* defaultExtension = nullptr,
                         const char* fileName = nullptr,
                         unsigned int flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* filter = nullptr);

    // IDOK when a file was chosen, else IDCANCEL.
    int DoModal();
    // The chosen file; empty before a file was chosen.
    CString GetPathName() const { return m_pathName; }

private:
    FileDialogRequest m_request;
    CString m_pathName;
};
