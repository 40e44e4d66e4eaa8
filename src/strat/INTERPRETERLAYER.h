#pragma once

#include <array>
#include <cstdint>

#include "framework/CString.h"
#include "welldb/WellValues.h"

class CInterpreterLayer;

// One layer border on a well's depth axis: the bottom of a layer of the layer system at one or
// both grades. Plain data, copied byte for byte.
struct INTERPRETERLAYER {
    enum InterpreterLayerBorderType : std::int32_t { Grade0Border = 0, Grade1Border = 1 };

    double depth = WELL_NO_VALUE;
    InterpreterLayerBorderType borderType = Grade0Border;
    // Per grade, the catalogue index of the layer this border closes; -1 for none.
    std::array<int, WELL_LAYER_GRADE_COUNT> layer{-1, -1};
    int position = 0;
    CInterpreterLayer* owner = nullptr;

    // Name of the layer closed at that grade (an index past the catalogue names its last layer);
    // empty without a layer there, without an owner or without a well database.
    CString GetName(int grade) const;
    // 1 when the border closes a layer of that grade.
    int IsLayer(int grade) const;
    // The layer index at that grade, -1 for a grade outside 0 and 1.
    int LayerAt(int grade) const;
};
