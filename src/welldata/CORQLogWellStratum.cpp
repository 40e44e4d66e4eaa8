#include "welldata/CORQLogWellStratum.h"

#include <cmath>

#include "welldb/WellValues.h"

namespace {

// Tops within this distance of a stratum's bottom already meet it.
constexpr double kThickTolerance = 0.001;

// The stratum tables mark a stratum the well lacks with either value.
bool IsTopSet(double top) { return top != WELL_NO_VALUE && top != 0.0; }

// Tops are picked on the screen to 0.1 m; finer digits are noise of the picking.
double RoundToDecimetre(double depth) { return std::trunc(depth * 10.0 + 0.5) / 10.0; }

// For every stratum but the last with a set top: the first stratum in table order (not the next
// in depth) whose top lies deeper decides its bottom. Table order is catalogue order, so this
// is the top the geologist placed below it.
void CloseGapsAndOverlaps(CWellStratum& strata)
{
    const int count = strata.GetDataCount();
    WELLSTRATUM* records = strata.GetDataBuf();
    for (int r = 0; r < count - 1; ++r) {
        WELLSTRATUM& record = records[r];
        const double top = record.GetTopDepth();
        if (!IsTopSet(top)) continue;
        const double bottom = record.GetBottomDepth();
        for (int i = 0; i < count; ++i) {
            const double next = records[i].GetTopDepth();
            if (!IsTopSet(next) || !(next > top)) continue;
            if (next < bottom - kThickTolerance || next > bottom + kThickTolerance)
                record.SetThick(next - top);
            break;
        }
    }
    strata.SetDataModify();
}

}  // namespace

ORQLOGWELLSTRATUM* CORQLogWellStratum::GetDataByName(const char* name)
{
    return Show(List() ? List()->GetDataByName(name) : nullptr);
}

double CORQLogWellStratum::GetStratumTopDepth() const
{
    if (Count() == 0) return 0.0;
    return List()->GetData(0)->GetTopDepth();
}

double CORQLogWellStratum::GetStratumBottomDepth() const
{
    if (Count() == 0) return 0.0;
    return List()->GetData(Count() - 1)->GetBottomDepth();
}

void CORQLogWellStratum::ClearData()
{
    if (List()) List()->ClearData();
}

void CORQLogWellStratum::BuildFromChildStratum()
{
    if (List()) List()->BuildFromChildStratum();
}

void CORQLogWellStratum::CheckStratumData()
{
    if (List()) List()->CheckStratumData();
}

void CORQLogWellStratum::SetDataModify()
{
    if (List()) List()->SetDataModify();
}

void CORQLogWellStratum::CheckStratumThick()
{
    if (List()) CloseGapsAndOverlaps(*List());
}

void CORQLogWellStratum::CheckStratumTopDepth()
{
    if (!List()) return;
    for (int i = 0; i < List()->GetDataCount(); ++i) {
        WELLSTRATUM& record = *List()->GetData(i);
        if (IsTopSet(record.GetTopDepth())) record.SetTopDepth(RoundToDecimetre(record.GetTopDepth()));
    }
    CloseGapsAndOverlaps(*List());
}
