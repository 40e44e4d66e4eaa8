#include "progress/SingleSelect.h"

template <>
ISingleSelectService*& ServiceScope<ISingleSelectService>::Slot()
{
    static ISingleSelectService* installed = nullptr;
    return installed;
}

int AfxSingleSelect(CString& chosen, const CStringArray& items, const char* title)
{
    ISingleSelectService* service = SingleSelectScope::Installed();
    return service != nullptr ? service->Choose(chosen, items, title) : 0;
}
