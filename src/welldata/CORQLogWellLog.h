#pragma once

#include "framework/CString.h"
#include "welldata/CORQLogWellLogColumn.h"

class CWellLog;

// View of one well's log curves. Its column getters re-aim one embedded column view and return
// it, so a column view fetched earlier shows the column fetched last. Aimed at nothing, the view
// has no curves: counts are 0, names and values empty, look-ups answer 0 and the column getters
// return the column view aimed at nothing.
class CORQLogWellLog {
public:
    void SetWellLog(CWellLog* wellLog) { m_pWellLog = wellLog; }
    bool IsAimed() const { return m_pWellLog != nullptr; }

    int GetColumnCount() const;
    // An index outside the curves of an aimed view raises CInvalidArgException.
    CString GetColumnName(int index) const;

    // The column view aimed at that curve, or at nothing when the log has no such curve.
    CORQLogWellLogColumn* GetWellLogColumn(int index);
    CORQLogWellLogColumn* GetWellLogColumnByName(const char* name);
    CORQLogWellLogColumn* GetWellLogColumnByType(const char* type);

    // 1 when the log has a curve of exactly that name.
    int HasThisCurve(const char* name) const;
    // 1 when a curve's name as its log head records it equals name, ignoring case.
    int IsInAllCurveName(const char* name) const;

    // Every sample value of the curve at index, in storage order, each as "%.4f~"; empty when
    // there is no such curve.
    CString GetCurveValue(int index) const;

private:
    CORQLogWellLogColumn* ShowColumn(CWellLogColumn* column);

    CWellLog* m_pWellLog = nullptr;
    CORQLogWellLogColumn m_wellLogColumn;
};
