#include "strat/TrendSurfaceCalculation.h"

#include <algorithm>
#include <utility>

#include "core/CORQLogDataManager.h"
#include "progress/CProcessDialog.h"
#include "welldb/CWellDataManager.h"

namespace {

// Tops outside 0 to 10000 m are no interpretation a geologist made.
constexpr double kDeepestTop = 10000.0;

bool IsAcceptedTop(double top) { return top > 0.0 && top < kDeepestTop; }

}  // namespace

TrendSurfaceCalculation::TrendSurfaceCalculation(CORQLogDataManager& root, int grade, int strata)
    : m_root(root), m_iGrade(grade), m_iStrata(strata)
{
}

std::vector<double> TrendSurfaceCalculation::ReadTops(CORQLogWellStratum& strata) const
{
    std::vector<double> tops(static_cast<std::size_t>(m_iStrata), 0.0);
    const int available = std::min(m_iStrata, strata.GetStratumCount());
    for (int i = 0; i < available; ++i) tops[static_cast<std::size_t>(i)] = strata.GetData(i)->GetTopDepth();
    return tops;
}

std::vector<double> TrendSurfaceCalculation::CleanColumn(const std::vector<double>& tops)
{
    std::vector<double> column(tops.size());
    if (tops.empty()) return column;
    std::size_t first = 0;
    while (first < tops.size() && !(tops[first] < kDeepestTop)) ++first;
    if (first == tops.size()) first = 0;
    // Without a usable top the running value starts from the last one read, as the search ended
    // there.
    double previous = tops[first] < kDeepestTop ? tops[first] : tops.back();
    for (std::size_t i = 0; i < first; ++i) column[i] = tops[first];
    for (std::size_t i = first; i < tops.size(); ++i) {
        const double top = tops[i];
        column[i] = top >= previous && top >= 0.0 && top <= kDeepestTop ? top : previous;
        previous = column[i];
    }
    return column;
}

int TrendSurfaceCalculation::CollectStandardWells(const CStringArray& wellNames)
{
    CORQLogWellPosition& positions = *m_root.GetWellPosition();
    for (const CString& name : wellNames) {
        const int index = positions.FindData(name);
        CORQLogWellStratum& strata = *m_root.GetWellStratum(m_iGrade, index);
        if (index < 0 || !strata.IsAimed()) continue;
        const std::vector<double> tops = ReadTops(strata);
        if (tops.front() < 0.0) break;
        m_points.push_back({positions.GetX(index), positions.GetY(index)});
        const std::vector<double> column = CleanColumn(tops);
        m_columns.insert(m_columns.end(), column.begin(), column.end());
    }
    return static_cast<int>(m_points.size());
}

int TrendSurfaceCalculation::Interpolate(const CStringArray& wellNames)
{
    const TrendSurface surface(std::move(m_points), std::move(m_columns), m_iStrata);
    CWellDataManager& database = *m_root.GetWellDataManager();
    CORQLogWellPosition& positions = *m_root.GetWellPosition();
    for (const CString& name : wellNames) {
        const int index = positions.FindData(name);
        if (index < 0 || database.GetWellStratum(m_iGrade, index) == nullptr) continue;
        CompareWell& well = m_compareWells.emplace_back(
            CompareWell{name, index, std::vector<double>(static_cast<std::size_t>(m_iStrata))});
        surface.EstimateAt(positions.GetX(index), positions.GetY(index), well.estimates);
    }
    return static_cast<int>(m_compareWells.size());
}

void TrendSurfaceCalculation::WriteTops(CORQLogWellStratum& strata,
                                        const std::vector<double>& estimates) const
{
    const int writable = std::min(m_iStrata, strata.GetStratumCount());
    double previous = 0.0;
    for (int j = 0; j < m_iStrata; ++j) {
        const double estimate = estimates[static_cast<std::size_t>(j)];
        // Each top must lie below the estimate of the stratum above, written or not.
        const bool inOrder = j == 0 || estimate > previous;
        if (inOrder && IsAcceptedTop(estimate) && j < writable) strata.GetData(j)->SetTopDepth(estimate);
        previous = estimate;
    }
}

void TrendSurfaceCalculation::RebuildCoarserGrades(int wellIndex)
{
    for (int grade = m_iGrade - 1; grade >= 0; --grade) {
        CORQLogWellStratum& strata = *m_root.GetWellStratum(grade, wellIndex);
        if (!strata.IsAimed()) continue;
        strata.ClearData();
        strata.BuildFromChildStratum();
    }
}

void TrendSurfaceCalculation::WriteBack()
{
    CWellDataManager& database = *m_root.GetWellDataManager();
    CProcessDialog& progress = *AfxGetProcessDialog();
    progress.SetTitle("正在计算....");
    progress.SetMaxValue(static_cast<int>(m_compareWells.size()));
    progress.SetPos(0);
    for (std::size_t k = 0; k < m_compareWells.size(); ++k) {
        const CompareWell& well = m_compareWells[k];
        progress.SetPos(static_cast<int>(k));
        progress.SetTitle(well.name);
        CORQLogWellStratum& strata = *m_root.GetWellStratum(m_iGrade, well.index);
        strata.ClearData();
        WriteTops(strata, well.estimates);
        strata.CheckStratumData();
        RebuildCoarserGrades(well.index);
        if (CInterpreterLog* log = database.GetInterpreterLog(well.name)) {
            log->Clear();
            log->Initialize();
        }
    }
    database.SetModifyFlag(1);
    m_compareWells.clear();
    progress.Uninitialize();
}
