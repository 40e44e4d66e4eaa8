/*
 * Answers per-grade questions about one layer border, getting layer names from the owner's well
 * database.
 */
#include "strat/INTERPRETERLAYER.h"

#include <algorithm>

#include "strat/CInterpreterLayer.h"
#include "welldb/CWellDataManager.h"

int INTERPRETERLAYER::LayerAt(int grade) const
{
    // A grade outside the array gives -1 instead of reading past it.
    return grade >= 0 && grade < WELL_LAYER_GRADE_COUNT ? layer[static_cast<std::size_t>(grade)] : -1;
}

int INTERPRETERLAYER::IsLayer(int grade) const { return LayerAt(grade) >= 0 ? 1 : 0; }

CString INTERPRETERLAYER::GetName(int grade) const
{
    const int index = LayerAt(grade);
    CWellDataManager* database = owner != nullptr ? owner->GetWellDataManager() : nullptr;
    if (index < 0 || database == nullptr) return CString();
    const int last = database->GetLayerCount(grade) - 1;
    if (last < 0) return CString();
    // For example, index 7 against a catalogue of 5 layers gives the name of layer 4.
    return database->GetLayerName(grade, std::min(index, last));
}
