#pragma once

#include <vector>

#include "framework/CString.h"
#include "welldb/CWellDataList.h"
#include "welldb/WellValues.h"

// One log curve of a well: samples along depth, depths strictly ascending. A missing sample
// value is LOG_NO_VALUE; every depth query outside the curve answers LOG_NO_VALUE too.
class CWellLogColumn : public CWellDataList {
public:
    explicit CWellLogColumn(const char* name);

    CString GetName() const { return m_strName; }
    // The curve name as the log head records it (the file's own spelling).
    CString GetHead() const { return m_strHead; }
    void SetHead(const char* head) { m_strHead = head; }
    CString GetType() const { return m_strType; }
    void SetType(const char* type) { m_strType = type; }
    CString GetUnit() const { return m_strUnit; }
    void SetUnit(const char* unit) { m_strUnit = unit; }

    int GetDataCount() const override { return static_cast<int>(m_depths.size()); }
    void ClearData() override;

    // Inserts a sample where its depth belongs and returns its index; a sample already at that
    // depth takes the new value instead. A depth that is not a finite number is refused (-1);
    // a value that is not is stored as LOG_NO_VALUE. A sample deeper than all others is appended
    // in constant time, so a curve given in depth order fills in linear time.
    int AddValue(double depth, double value);
    // Makes room for that many samples in all, so a curve whose length is known fills without
    // moving its samples as it grows.
    void ReserveData(int count);

    // An index outside the samples raises CInvalidArgException.
    double GetDepth(int index) const;
    double GetValue(int index) const;
    void SetValue(int index, double value);

    // Value at a depth, linear between the two samples around it; LOG_NO_VALUE outside the
    // curve or when either neighbour is missing.
    double GetValue(double depth) const;

    // First and last sample depth; LOG_NO_VALUE for an empty curve.
    double GetStartDepth() const;
    double GetStopDepth() const;
    // Mean sampling step over the curve, 0 with fewer than two samples.
    double GetInterval() const;
    // 1 when every step equals the mean step within 0.0001 m.
    int IsSameInterval() const;

    // Statistics of the present samples with top <= depth <= bottom; LOG_NO_VALUE when none.
    double GetAverageValue(double top, double bottom) const;
    double GetMaxValue(double top, double bottom) const;
    double GetMinValue(double top, double bottom) const;

    // First and last sample with top <= depth <= bottom; 1 when there is one, else 0 with both
    // indices -1.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const;

    // Index of the sample at the depth or, between samples, of the one just above it (the
    // shallower); -1 when the depth lies outside the curve. A forward search for the first
    // sample below a depth can start there.
    int FindDataByDepth(double depth) const;

    // Depths and values, GetDataCount() of each; null for an empty curve.
    const double* GetDepthBuf() const { return m_depths.empty() ? nullptr : m_depths.data(); }
    const double* GetDataBuf() const { return m_values.empty() ? nullptr : m_values.data(); }

private:
    std::size_t CheckedIndex(int index) const;
    // Present samples (value not LOG_NO_VALUE) with top <= depth <= bottom.
    struct SampleStatistics {
        int count = 0;
        double sum = 0.0;
        double min = 0.0;
        double max = 0.0;
    };
    SampleStatistics Statistics(double top, double bottom) const;

    CString m_strName;
    CString m_strHead;
    CString m_strType;
    CString m_strUnit;
    std::vector<double> m_depths;
    std::vector<double> m_values;
};
