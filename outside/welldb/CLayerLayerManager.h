#pragma once

#include <array>

#include "welldb/WellValues.h"

class CGradeCatalogue;

// How one layer of the layer system relates to the other grade: the layer itself at its own
// grade, its parent at the coarser grade, its last child at the finer one (-1 where there is
// none), and whether it is the first child of its parent.
class LAYERLAYER {
public:
    int GetLayer(int grade) const;
    int IsStartChildOfParent(int grade) const;

private:
    friend class CLayerLayerManager;

    std::array<int, WELL_LAYER_GRADE_COUNT> m_iLayer{-1, -1};
    std::array<int, WELL_LAYER_GRADE_COUNT> m_bStartChild{0, 0};
};

// Relations between the layers of the catalogue, worked out from its parent links when asked.
class CLayerLayerManager {
public:
    explicit CLayerLayerManager(const CGradeCatalogue& catalogue) : m_catalogue(catalogue) {}

    // A grade or index outside the catalogue gives a record that relates to nothing.
    LAYERLAYER GetLayer(int grade, int index) const;

private:
    const CGradeCatalogue& m_catalogue;
};
