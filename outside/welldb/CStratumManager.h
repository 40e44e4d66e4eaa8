#pragma once

#include "framework/CString.h"
#include "welldb/CGradeCatalogue.h"
#include "welldb/WellValues.h"

// The project's stratum catalogue: the strata defined at each of the five grades, in their
// stratigraphic order (shallowest first), each linked to its parent at the grade above. A
// well's stratum table holds one record per catalogue stratum of its grade, in this order.
class CStratumManager : public CGradeCatalogue {
public:
    CStratumManager() : CGradeCatalogue(WELL_GRADE_COUNT) {}

    int AddStratum(int grade, const char* name, int parentIndex = -1)
    {
        return Add(grade, name, parentIndex);
    }
    int GetStratumCount(int grade) const { return GetCount(grade); }
    CString GetStratumName(int grade, int index) const { return GetName(grade, index); }
    int FindStratum(int grade, const char* name) const { return Find(grade, name); }
    int GetParentIndexOfStratum(int grade, int index) const { return GetParentIndex(grade, index); }
    CString GetParentNameOfStratum(int grade, int index) const { return GetParentName(grade, index); }
};
