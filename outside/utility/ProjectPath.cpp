#include "utility/ProjectPath.h"

namespace {
CString& ProjectPath()
{
    static CString path;
    return path;
}
CString& ProjectName()
{
    static CString name;
    return name;
}
}  // namespace

CString AfxGetProjectPath() { return ProjectPath(); }
CString AfxGetProjectName() { return ProjectName(); }
void AfxSetProjectPath(const char* path) { ProjectPath() = path; }
void AfxSetProjectName(const char* name) { ProjectName() = name; }
