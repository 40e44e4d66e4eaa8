#pragma once

#include "framework/CString.h"
#include "framework/CStringArray.h"

// Index of the first entry equal to text (exact, byte for byte), or -1.
int AfxFindStringInArray(const CStringArray& array, const char* text);

// Splits one text line into its fields, separated by runs of blanks and tabs. The fields replace
// the array's content; the result is their number.
int AfxAnalyzeOneLine(const char* line, CStringArray& fields);
