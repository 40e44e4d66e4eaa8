#include "strat/CInterpreterLayer.h"

#include <cmath>

#include "framework/CInvalidArgException.h"
#include "framework/CStringArray.h"
#include "framework/dialog/MessageBox.h"
#include "progress/SingleSelect.h"
#include "welldb/CWellDataManager.h"

namespace {

// Borders closer than this are one border.
constexpr double kBorderTolerance = 0.1;
// A moved border must stay this far from its neighbours.
constexpr double kNeighbourGap = 0.001;

bool IsDefined(double value) { return value != WELL_NO_VALUE; }

}  // namespace

CInterpreterLayer::CInterpreterLayer(CWellDataManager* wellDataManager) : m_pWellDataManager(wellDataManager)
{
}

double CInterpreterLayer::RoundToTenth(double depth)
{
    // Half up by adding 0.5 and cutting, as the borders have always been stored; a depth a hair
    // below a half (x.x4999...) stays below it on purpose.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<double>(static_cast<long long>(depth * 10.0 + 0.5)) / 10.0;
}

INTERPRETERLAYER::InterpreterLayerBorderType CInterpreterLayer::ConvertLayerGradeToLayerType(int grade)
{
    return grade == 0 ? INTERPRETERLAYER::Grade0Border : INTERPRETERLAYER::Grade1Border;
}

int CInterpreterLayer::ConvertLayerTypeToLayerGrade(INTERPRETERLAYER::InterpreterLayerBorderType type)
{
    switch (type) {
        case INTERPRETERLAYER::Grade0Border:
            return 0;
        case INTERPRETERLAYER::Grade1Border:
            return 1;
    }
    return -1;
}

void CInterpreterLayer::Clear()
{
    m_borders.clear();
    m_borders.shrink_to_fit();
}

int CInterpreterLayer::FindBorder(double depth) const
{
    for (const INTERPRETERLAYER& border : m_borders) {
        if (std::abs(border.depth - depth) < kBorderTolerance) return border.position;
    }
    return -1;
}

int CInterpreterLayer::FindInsertPosition(double depth) const
{
    for (int k = 0; k < GetDataCount(); ++k) {
        if (m_borders[static_cast<std::size_t>(k)].depth > depth) return k;
    }
    return GetDataCount();
}

void CInterpreterLayer::Renumber(int from)
{
    for (int k = from; k < GetDataCount(); ++k) m_borders[static_cast<std::size_t>(k)].position = k;
}

void CInterpreterLayer::InsertBorder(const INTERPRETERLAYER& border)
{
    const int position = FindInsertPosition(border.depth);
    m_borders.insert(m_borders.begin() + position, border);
    Renumber(position);
}

void CInterpreterLayer::TakeTableBorder(double depth, int grade, int layer)
{
    const int existing = FindBorder(depth);
    if (existing >= 0) {
        m_borders[static_cast<std::size_t>(existing)].layer[static_cast<std::size_t>(grade)] = layer;
        return;
    }
    INTERPRETERLAYER border;
    border.depth = depth;
    border.borderType = ConvertLayerGradeToLayerType(grade);
    border.layer[static_cast<std::size_t>(grade)] = layer;
    border.owner = this;
    InsertBorder(border);
}

void CInterpreterLayer::Initialize()
{
    for (int grade = 0; grade < WELL_LAYER_GRADE_COUNT; ++grade) {
        CWellLayer* table =
            m_pWellDataManager != nullptr ? m_pWellDataManager->GetWellLayer(grade, m_strWellName) : nullptr;
        m_pLayer[static_cast<std::size_t>(grade)] = table;
        if (table == nullptr) continue;
        bool first = true;
        for (int i = 0; i < table->GetDataCount(); ++i) {
            const WELLLAYER& record = *table->GetData(i);
            if (!IsDefined(record.GetTopDepth()) || !IsDefined(record.GetThick())) continue;
            // The first layer's top is the top of the well's layer system, not a border.
            if (!first && FindBorder(record.GetTopDepth()) < 0) {
                TakeTableBorder(record.GetTopDepth(), grade, i);
            }
            TakeTableBorder(record.GetTopDepth() + record.GetThick(), grade, i);
            first = false;
        }
    }
    Renumber(0);
}

void CInterpreterLayer::UnInitialize()
{
    if (m_borders.empty()) return;
    for (int grade = 0; grade < WELL_LAYER_GRADE_COUNT; ++grade) WriteBack(grade);
}

void CInterpreterLayer::WriteBack(int grade)
{
    CWellLayer* table = m_pLayer[static_cast<std::size_t>(grade)];
    if (table == nullptr) return;
    table->ClearData();
    const int count = table->GetDataCount();
    WELLLAYER* records = table->GetDataBuf();
    // A border may name a layer the table has no record for (the catalogue grew since the
    // table was made): that layer has nowhere to go.
    auto recordOf = [&](int layer) { return layer < count ? &records[layer] : nullptr; };

    int firstNaming = -1;
    for (const INTERPRETERLAYER& border : m_borders) {
        const int layer = border.LayerAt(grade);
        if (layer < 0) continue;
        if (firstNaming < 0) firstNaming = border.position;
        if (WELLLAYER* record = recordOf(layer)) record->SetBottomDepth(border.depth);
    }
    if (firstNaming < 0) return;

    // The first layer starts at the surface and reaches its first border here; further borders
    // naming it add to it below, so top plus thickness always ends at its bottom.
    int current = m_borders[static_cast<std::size_t>(firstNaming)].LayerAt(grade);
    if (WELLLAYER* record = recordOf(current)) {
        record->SetTopDepth(0.0);
        record->SetThick(m_borders[static_cast<std::size_t>(firstNaming)].depth);
    }
    // Thicknesses are measured from the first border that names a layer of this grade: borders
    // above it belong to the other grade and would only thicken the first layer.
    const INTERPRETERLAYER* previous = &m_borders[static_cast<std::size_t>(firstNaming)];
    for (int k = firstNaming + 1; k < GetDataCount(); ++k) {
        const INTERPRETERLAYER& border = m_borders[static_cast<std::size_t>(k)];
        const int layer = border.LayerAt(grade);
        if (layer < 0) continue;
        const double step = border.depth - previous->depth;
        if (layer == current) {
            if (WELLLAYER* record = recordOf(current)) record->SetThick(record->GetThick() + step);
        } else {
            if (WELLLAYER* record = recordOf(layer)) {
                record->SetTopDepth(previous->depth);
                record->SetThick(step);
            }
            current = layer;
        }
        previous = &border;
    }
    table->CalculateAbsenceType();
    table->SetDataModify(1);
}

int CInterpreterLayer::AddData(double depth, INTERPRETERLAYER::InterpreterLayerBorderType type, int layer)
{
    const int grade = type != INTERPRETERLAYER::Grade0Border ? 1 : 0;
    INTERPRETERLAYER border;
    border.depth = depth;
    border.borderType = type;
    border.layer[static_cast<std::size_t>(grade)] = layer;
    border.owner = this;
    if (m_pWellDataManager != nullptr) {
        const LAYERLAYER relation = m_pWellDataManager->GetLayerManager()->GetLayer(grade, layer);
        for (int coarser = grade - 1; coarser >= 0; --coarser) {
            if (relation.GetLayer(coarser) < 0) continue;
            border.layer[static_cast<std::size_t>(coarser)] = relation.GetLayer(coarser);
            if (relation.IsStartChildOfParent(coarser))
                border.borderType = ConvertLayerGradeToLayerType(coarser);
        }
        for (int finer = grade + 1; finer < WELL_LAYER_GRADE_COUNT; ++finer) {
            border.layer[static_cast<std::size_t>(finer)] = relation.GetLayer(finer);
        }
    }
    const int position = FindInsertPosition(depth);
    InsertBorder(border);
    UnInitialize();
    return position;
}

int CInterpreterLayer::NeighbourIndex(const INTERPRETERLAYER& border, int grade) const
{
    const int own = border.LayerAt(grade);
    if (own >= 0 || grade == 0) return own;
    return m_pWellDataManager->GetLayerManager()->GetLayer(0, border.LayerAt(0)).GetLayer(grade);
}

int CInterpreterLayer::NewLayer(int grade, double depth)
{
    if (m_pWellDataManager == nullptr || grade < 0 || grade >= WELL_LAYER_GRADE_COUNT) return 0;
    const double rounded = RoundToTenth(depth);
    if (FindBorder(rounded) >= 0) return 0;
    const int layerCount = m_pWellDataManager->GetLayerCount(grade);
    if (layerCount == 0) {
        AfxMessageBox("请先通过菜单[数据]-->[定义地层]对地层体系进行定义！", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    const int last = layerCount - 1;
    const int insertAt = FindInsertPosition(rounded);
    const int count = GetDataCount();
    int lo = 0;
    int hi = last;
    if (insertAt == 0) {
        if (count > 0) {
            const int below = NeighbourIndex(m_borders.front(), grade);
            if (below >= 0) hi = below - 1;
        }
        if (hi < 0) return 0;
    } else if (insertAt == count) {
        if (m_borders.back().LayerAt(grade) == last) return 0;
        const int above = NeighbourIndex(m_borders.back(), grade);
        lo = above >= 0 ? above + 1 : 0;
    } else if (grade == 0) {
        // Borders of finer layers only carry no grade-0 layer: look past them to the next
        // coarse border on either side.
        for (int k = insertAt - 1; k >= 0; --k) {
            const int above = m_borders[static_cast<std::size_t>(k)].LayerAt(0);
            if (above >= 0) {
                lo = above + 1;
                break;
            }
        }
        for (int k = insertAt; k < count; ++k) {
            const int below = m_borders[static_cast<std::size_t>(k)].LayerAt(0);
            if (below >= 0) {
                hi = below - 1;
                break;
            }
        }
    } else {
        lo = NeighbourIndex(m_borders[static_cast<std::size_t>(insertAt - 1)], grade) + 1;
        hi = NeighbourIndex(m_borders[static_cast<std::size_t>(insertAt)], grade) - 1;
    }
    if (lo > last || lo > hi) return 0;
    const INTERPRETERLAYER::InterpreterLayerBorderType type = ConvertLayerGradeToLayerType(grade);
    if (lo == hi) return AddData(rounded, type, lo);
    const int chosen = Select(grade, lo, hi);
    if (chosen >= 0) AddData(rounded, type, chosen);
    return 1;
}

int CInterpreterLayer::Select(int grade, int from, int to)
{
    const CInterpreterLog* log = m_pWellDataManager->GetInterpreterLog(m_strWellName);
    if (log != nullptr && log->GetSequential() != 0) return from;
    CStringArray names;
    for (int i = from; i <= to; ++i) names.Add(m_pWellDataManager->GetLayerName(grade, i));
    CString chosen;
    if (AfxSingleSelect(chosen, names, "选择地层") == 0) return -1;
    return m_pWellDataManager->FindLayer(grade, chosen);
}

int CInterpreterLayer::ChangeDepth(int index, double depth)
{
    const double rounded = RoundToTenth(depth);
    if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
    INTERPRETERLAYER& border = m_borders[static_cast<std::size_t>(index)];
    if (rounded == border.depth) return 0;
    if (index > 0 && rounded <= m_borders[static_cast<std::size_t>(index) - 1].depth + kNeighbourGap)
        return 0;
    if (index < GetDataCount() - 1 &&
        rounded > m_borders[static_cast<std::size_t>(index) + 1].depth - kNeighbourGap) {
        return 0;
    }
    border.depth = rounded;
    UnInitialize();
    return 1;
}

int CInterpreterLayer::FindLayer(int grade, double depth) const
{
    if (m_pWellDataManager == nullptr || grade < 0 || grade >= WELL_LAYER_GRADE_COUNT) return -1;
    const INTERPRETERLAYER* previous = nullptr;
    for (const INTERPRETERLAYER& border : m_borders) {
        if (!border.IsLayer(grade)) continue;
        // The first layer reaches up to the surface (below the 0.1 a depth must exceed).
        const double top = previous != nullptr ? previous->depth : kBorderTolerance;
        if (top < depth && depth < border.depth) return border.position;
        previous = &border;
    }
    return -1;
}

void CInterpreterLayer::DeleteLayer(int grade, int index)
{
    if (index < 0) return;
    if (index >= GetDataCount()) AfxThrowInvalidArgException();
    if (m_borders[static_cast<std::size_t>(index)].IsLayer(grade)) m_borders.erase(m_borders.begin() + index);
    Renumber(index);
    UnInitialize();
}

void CInterpreterLayer::ClearLayer(int grade)
{
    if (grade < 0) return;
    if (grade == 0) {
        Clear();
    } else if (grade == 1) {
        std::erase_if(m_borders, [](const INTERPRETERLAYER& border) {
            return ConvertLayerTypeToLayerGrade(border.borderType) == 1;
        });
        Renumber(0);
    }
    for (int cleared = grade; cleared < WELL_LAYER_GRADE_COUNT; ++cleared) {
        if (CWellLayer* table = m_pLayer[static_cast<std::size_t>(cleared)]) table->ClearData();
    }
    UnInitialize();
}
