#include "welldata/CORQLogWellFineStratum.h"

CString CORQLogWellFineStratum::GetFacies(double top, double bottom) const
{
    int start = -1;
    int stop = -1;
    if (GetStartAndStopIndex(top, bottom, start, stop) == 0) return CString();
    return List()->GetData(start)->GetFaciesType();
}
