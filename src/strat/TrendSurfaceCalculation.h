#pragma once

#include <vector>

#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "strat/TrendSurface.h"

class CORQLogDataManager;
class CORQLogWellStratum;

// One run of the automatic stratification at one grade, in its three steps: the standard wells'
// cleaned tops, the estimates at the compare wells, and writing them into the database. It works
// through the root's position and stratum views, which stay aimed at the last well handled.
class TrendSurfaceCalculation {
public:
    TrendSurfaceCalculation(CORQLogDataManager& root, int grade, int strata);

    // Takes each standard well's position and cleaned tops, in list order, up to the first well
    // whose first top is negative. Wells the position table does not know, or without strata at
    // the grade, are passed over. Returns the number of wells taken.
    int CollectStandardWells(const CStringArray& wellNames);
    // Estimates every stratum top at each compare well the database can take tops for; returns
    // their number.
    int Interpolate(const CStringArray& wellNames);
    // Writes the accepted estimates, rebuilds the coarser grades and the interpretation logs,
    // marks the database modified; shows its progress while it works.
    void WriteBack();

    // A standard well's tops made usable: never above the top before, never negative, never
    // deeper than 10000 m (such a top takes the value before it); strata above the first top
    // shallower than 10000 m take that top.
    static std::vector<double> CleanColumn(const std::vector<double>& tops);

private:
    struct CompareWell {
        CString name;
        int index;
        std::vector<double> estimates;
    };

    // The tops of every stratum of the view's table (0 for a stratum it lacks).
    std::vector<double> ReadTops(CORQLogWellStratum& strata) const;
    void WriteTops(CORQLogWellStratum& strata, const std::vector<double>& estimates) const;
    void RebuildCoarserGrades(int wellIndex);

    CORQLogDataManager& m_root;
    int m_iGrade;
    int m_iStrata;
    std::vector<MapPoint> m_points;
    std::vector<double> m_columns;
    std::vector<CompareWell> m_compareWells;
};
