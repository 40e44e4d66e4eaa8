// A host built outside the project tree: creates the root, registers it, attaches a database.
#include <cstdio>

#include "ORQLogData.h"

int main()
{
    CWellDataManager database;
    CORQLogDataManager root;
    AfxSetWellDataManager(&database);
    AfxSetORQLogDataManager(&root);
    root.SetWellDataMan(&database);
    root.LoadDataFromFile();
    root.CalculateGradeMax();
    const bool ok = AfxGetORQLogDataManager() == &root && root.GetGradeMax() == -1 &&
                    root.GetStratumCount(0) == 0 && CString("a").GetLength() == 1;
    AfxSetORQLogDataManager(nullptr);
    AfxSetWellDataManager(nullptr);
    std::puts(ok ? "consumer ok" : "consumer failed");
    return ok ? 0 : 1;
}
