#include "framework/dialog/ModalDriver.h"

template <>
IModalDriver*& ServiceScope<IModalDriver>::Slot()
{
    static IModalDriver* installed = nullptr;
    return installed;
}
