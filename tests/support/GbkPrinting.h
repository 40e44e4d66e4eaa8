#pragma once

#include <ostream>

#include "framework/CString.h"

// GoogleTest shows CString values as UTF-8, so failure messages are readable.
void PrintTo(const CString& text, std::ostream* os);
