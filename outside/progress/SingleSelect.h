#pragma once

#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "framework/dialog/ServiceScope.h"

// Lets a person pick one text of a list. The host asks at the terminal, tests script the answer.
class ISingleSelectService {
public:
    virtual ~ISingleSelectService() = default;
    // Nonzero with the picked text in chosen when the person confirmed a choice.
    virtual int Choose(CString& chosen, const CStringArray& items, const char* title) = 0;
};

template <>
ISingleSelectService*& ServiceScope<ISingleSelectService>::Slot();
using SingleSelectScope = ServiceScope<ISingleSelectService>;

// Asks through the installed service. Without one nobody can choose, which counts as a cancel
// (0); chosen is left alone then.
int AfxSingleSelect(CString& chosen, const CStringArray& items, const char* title);
