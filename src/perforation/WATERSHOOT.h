#pragma once

#include <limits>

class CWaterShootManager;

// One water-injection perforation interval: its top and its length downwards, in metres, and
// the manager that holds it. A new interval has no usable depths (the largest float).
struct WATERSHOOT {
    CWaterShootManager* m_pWaterShootManager = nullptr;
    double m_dTopDepth = std::numeric_limits<float>::max();
    double m_dThick = std::numeric_limits<float>::max();

    double GetBottomDepth() const { return m_dTopDepth + m_dThick; }
};
