#include "welldb/CLayerLayerManager.h"

#include "welldb/CGradeCatalogue.h"

namespace {

bool IsLayerGrade(int grade) { return grade >= 0 && grade < WELL_LAYER_GRADE_COUNT; }

}  // namespace

int LAYERLAYER::GetLayer(int grade) const
{
    return IsLayerGrade(grade) ? m_iLayer[static_cast<std::size_t>(grade)] : -1;
}

int LAYERLAYER::IsStartChildOfParent(int grade) const
{
    return IsLayerGrade(grade) ? m_bStartChild[static_cast<std::size_t>(grade)] : 0;
}

LAYERLAYER CLayerLayerManager::GetLayer(int grade, int index) const
{
    LAYERLAYER relation;
    if (!IsLayerGrade(grade) || index < 0 || index >= m_catalogue.GetCount(grade)) return relation;
    relation.m_iLayer[static_cast<std::size_t>(grade)] = index;
    if (grade == 0) {
        for (int child = 0; child < m_catalogue.GetCount(1); ++child) {
            if (m_catalogue.GetParentIndex(1, child) == index) relation.m_iLayer[1] = child;
        }
        return relation;
    }
    const int parent = m_catalogue.GetParentIndex(1, index);
    relation.m_iLayer[0] = parent;
    if (parent >= 0) {
        int firstChild = 0;
        while (m_catalogue.GetParentIndex(1, firstChild) != parent) ++firstChild;
        relation.m_bStartChild[0] = firstChild == index ? 1 : 0;
    }
    return relation;
}
