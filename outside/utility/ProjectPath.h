#pragma once

#include "framework/CString.h"

// The project the host has open. The library reads these; only the host sets them.
CString AfxGetProjectPath();
CString AfxGetProjectName();
void AfxSetProjectPath(const char* path);
void AfxSetProjectName(const char* name);
