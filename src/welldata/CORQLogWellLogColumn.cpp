#include "welldata/CORQLogWellLogColumn.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "welldb/CWellLogColumn.h"
#include "welldb/WellValues.h"

namespace {

// The peak reading samples every 0.125 m, both ends included; the tolerance lets an interval
// typed as a whole number of steps keep its last sample despite rounding.
constexpr double kSamplesPerMetre = 8.0;
constexpr double kSampleStep = 1.0 / kSamplesPerMetre;
constexpr double kIntervalTolerance = 0.0001;
// No interval of a well comes near 2,000 km; a longer one (or an infinite end) is refused rather
// than sampled into gigabytes.
constexpr double kMaxSampleCount = 1 << 24;

constexpr int kSmoothingWindow = 5;
// Steps of the smoothed curve smaller than this are flat.
constexpr double kFlatStep = 0.00001;

// Direction of the smoothed curve between two samples: 1 up, -1 down, 0 flat.
int SlopeDirection(double step)
{
    if (std::fabs(step) < kFlatStep) return 0;
    return step > 0.0 ? 1 : -1;
}

}  // namespace

int CORQLogWellLogColumn::AddValue(double depth, double value)
{
    return m_pWellLogColumn ? m_pWellLogColumn->AddValue(depth, value) : -1;
}

double CORQLogWellLogColumn::GetDepth(int index) const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetDepth(index) : LOG_NO_VALUE;
}

double CORQLogWellLogColumn::GetValue(int index) const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetValue(index) : LOG_NO_VALUE;
}

void CORQLogWellLogColumn::SetValue(short index, double value)
{
    if (m_pWellLogColumn) m_pWellLogColumn->SetValue(index, value);
}

double CORQLogWellLogColumn::DepthGetValue(double depth) const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetValue(depth) : LOG_NO_VALUE;
}

double CORQLogWellLogColumn::GetStartDepth() const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetStartDepth() : LOG_NO_VALUE;
}

double CORQLogWellLogColumn::GetStopDepth() const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetStopDepth() : LOG_NO_VALUE;
}

double CORQLogWellLogColumn::GetInterval() const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetInterval() : LOG_NO_VALUE;
}

int CORQLogWellLogColumn::IsSameInterval() const
{
    return m_pWellLogColumn ? m_pWellLogColumn->IsSameInterval() : 1;
}

CString CORQLogWellLogColumn::GetName() const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetName() : CString();
}

double CORQLogWellLogColumn::GetAverageValue(double top, double bottom) const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetAverageValue(top, bottom) : LOG_NO_VALUE;
}

double CORQLogWellLogColumn::GetMaxValue(double top, double bottom) const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetMaxValue(top, bottom) : LOG_NO_VALUE;
}

double CORQLogWellLogColumn::GetMinValue(double top, double bottom) const
{
    return m_pWellLogColumn ? m_pWellLogColumn->GetMinValue(top, bottom) : LOG_NO_VALUE;
}

void CORQLogWellLogColumn::CurveSample(int& pos, const double* depths, const double* values, int count,
                                       double x, double& out)
{
    if (x <= depths[0]) {
        out = values[0];
        return;
    }
    if (x >= depths[count - 1]) {
        out = values[count - 1];
        return;
    }
    int i = pos;
    while (i < count && !(depths[i] > x)) ++i;
    if (i >= count) {
        out = values[count - 1];
        return;
    }
    const int k = i - 1;
    // Readings picked over the years were computed with single-precision slopes; keeping them
    // keeps every value picked before reproducible.
    const float slope = static_cast<float>(values[i] - values[k]) / static_cast<float>(depths[i] - depths[k]);
    out = values[k] + slope * (x - depths[k]);
    pos = i;
}

void CORQLogWellLogColumn::Smoth(int n, const double* v, double* y)
{
    y[0] = (69.0 * v[0] + 4.0 * v[1] - 6.0 * v[2] + 4.0 * v[3] - v[4]) / 70.0;
    y[1] = (2.0 * v[0] + 27.0 * v[1] + 12.0 * v[2] - 8.0 * v[3] + 2.0 * v[4]) / 35.0;
    for (int i = 2; i <= n - 3; ++i) {
        y[i] = (-3.0 * v[i - 2] + 12.0 * v[i - 1] + 17.0 * v[i] + 12.0 * v[i + 1] - 3.0 * v[i + 2]) / 35.0;
    }
    y[n - 2] = (2.0 * v[n - 5] - 8.0 * v[n - 4] + 12.0 * v[n - 3] + 27.0 * v[n - 2] + 2.0 * v[n - 1]) / 35.0;
    y[n - 1] = (-v[n - 5] + 4.0 * v[n - 4] - 6.0 * v[n - 3] + 4.0 * v[n - 2] + 69.0 * v[n - 1]) / 70.0;
}

double CORQLogWellLogColumn::GetMaxAverageValue(double top, double bottom) const
{
    if (!m_pWellLogColumn || top > bottom) return LOG_NO_VALUE;
    int start = -1;
    int stop = -1;
    if (m_pWellLogColumn->GetStartAndStopIndex(top, bottom, start, stop) == 0) return LOG_NO_VALUE;
    const double sampleCount = std::trunc((bottom - top + kIntervalTolerance) * kSamplesPerMetre + 1.0);
    if (!(sampleCount >= 1.0 && sampleCount <= kMaxSampleCount)) return LOG_NO_VALUE;
    const int n = static_cast<int>(sampleCount);

    const int count = m_pWellLogColumn->GetDataCount();
    const double* depths = m_pWellLogColumn->GetDepthBuf();
    const double* values = m_pWellLogColumn->GetDataBuf();
    int pos = std::max(0, m_pWellLogColumn->FindDataByDepth(top));
    std::vector<double> raw(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) CurveSample(pos, depths, values, count, top + i * kSampleStep, raw[i]);

    // The smoothing needs a full window; a shorter interval (under 0.5 m) is read from the
    // resampled values as they are, which is what a reader of so few samples would do by eye.
    std::vector<double> smooth = raw;
    if (n >= kSmoothingWindow) Smoth(n, raw.data(), smooth.data());

    // A crest: the smoothed curve rises (or stays) into the sample and falls (or stays) after
    // it, but not flat on both sides. The first and last samples never count.
    double sum = 0.0;
    int crests = 0;
    for (int j = 1; j + 1 < n; ++j) {
        const int before = SlopeDirection(smooth[j] - smooth[j - 1]);
        const int after = SlopeDirection(smooth[j + 1] - smooth[j]);
        if (before >= 0 && after <= 0 && (before != 0 || after != 0)) {
            sum += raw[j];
            ++crests;
        }
    }
    if (crests > 0) return sum / crests;

    // Without an inner crest the curve climbs or falls across the whole interval (or lies
    // flat), so its highest reading is at one end: the largest resampled value is the reading a
    // geologist would pick, where the bottom value alone would miss a curve that falls.
    return *std::max_element(raw.begin(), raw.end());
}
