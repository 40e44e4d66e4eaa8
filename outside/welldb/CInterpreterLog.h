#pragma once

#include <array>
#include <vector>

class CWellData;

// A well's interpretation log: the interpreted intervals drawn beside its curves (sand strata,
// sandstones, valid parts and interlayers), each a top and a bottom depth. It is derived from
// the well's sand strata and interlayers, so whoever changes those rebuilds it with Clear and
// Initialize.
class CInterpreterLog {
public:
    enum Kind { SandStratum = 0, Sand = 1, Valid = 2, InterStratum = 3 };
    static constexpr int kKindCount = 4;

    struct Interval {
        double top = 0.0;
        double bottom = 0.0;
        friend bool operator==(const Interval&, const Interval&) = default;
    };

    explicit CInterpreterLog(const CWellData& well) : m_well(well) {}

    // Forgets every interval.
    void Clear();
    // Adds the intervals of the well's sand strata (their sand-stratum, sandstone and valid
    // parts that have top and thickness) and of its interlayers, after what the log holds.
    void Initialize();

    void AddSandStratum(double top, double bottom) { Add(SandStratum, top, bottom); }
    void AddSand(double top, double bottom) { Add(Sand, top, bottom); }
    void AddValid(double top, double bottom) { Add(Valid, top, bottom); }
    void AddInterStratum(double top, double bottom) { Add(InterStratum, top, bottom); }

    const std::vector<Interval>& GetIntervals(Kind kind) const { return m_intervals[kind]; }

    // Nonzero when the well's layers are interpreted in their catalogue order, so a new layer
    // border takes the first layer that fits without asking.
    int GetSequential() const { return m_bSequential; }
    void SetSequential(int sequential) { m_bSequential = sequential; }

private:
    void Add(Kind kind, double top, double bottom) { m_intervals[kind].push_back({top, bottom}); }

    const CWellData& m_well;
    std::array<std::vector<Interval>, kKindCount> m_intervals;
    int m_bSequential = 0;
};
