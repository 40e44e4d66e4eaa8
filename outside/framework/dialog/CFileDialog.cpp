#include "framework/dialog/CFileDialog.h"

#include <filesystem>

#include "framework/dialog/DialogIds.h"

template <>
IFileDialogService*& ServiceScope<IFileDialogService>::Slot()
{
    static IFileDialogService* installed = nullptr;
    return installed;
}

namespace {

CString TextOrEmpty(const char* text) { return text == nullptr ? CString() : CString(text); }

// GBK trail bytes never equal '/' or '.', so the byte-wise path split is safe for GBK names.
CString WithDefaultExtension(const CString& path, const CString& extension)
{
    if (extension.IsEmpty() || std::filesystem::path(path.str()).has_extension()) return path;
    return path + "." + extension;
}

}  // namespace

CFileDialog::CFileDialog(bool openFileDialog, const char* defaultExtension, const char* fileName,
                         unsigned int flags, const char* filter)
    : m_request{openFileDialog, TextOrEmpty(defaultExtension), TextOrEmpty(fileName), TextOrEmpty(filter),
                flags}
{
}

int CFileDialog::DoModal()
{
    IFileDialogService* service = FileDialogScope::Installed();
    if (service == nullptr) return IDCANCEL;
    const std::optional<CString> chosen = service->ChooseFile(m_request);
    if (!chosen || chosen->IsEmpty()) return IDCANCEL;
    m_pathName = WithDefaultExtension(*chosen, m_request.defaultExtension);
    return IDOK;
}
