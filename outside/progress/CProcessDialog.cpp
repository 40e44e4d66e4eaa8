#include "progress/CProcessDialog.h"

namespace {

class SilentProcessDialog : public CProcessDialog {
public:
    void SetTitle(const char*) override {}
    void SetMaxValue(int) override {}
    void SetPos(int) override {}
    void Uninitialize() override {}
};

}  // namespace

template <>
CProcessDialog*& ServiceScope<CProcessDialog>::Slot()
{
    static CProcessDialog* installed = nullptr;
    return installed;
}

CProcessDialog* AfxGetProcessDialog()
{
    static SilentProcessDialog silent;
    CProcessDialog* installed = ProcessDialogScope::Installed();
    return installed != nullptr ? installed : &silent;
}
