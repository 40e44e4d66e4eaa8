#include "welldb/CWellLogTypeManager.h"

namespace {

std::string TypeKey(const char* type)
{
    CString key(type);
    return key.MakeUpper().str();
}

}  // namespace

void CWellLogTypeManager::SetUnitByType(const char* type, const char* unit)
{
    if (type == nullptr || *type == '\0') return;
    m_units[TypeKey(type)] = CString(unit);
}

CString CWellLogTypeManager::GetUnitByType(const char* type) const
{
    if (type == nullptr) return CString();
    const auto found = m_units.find(TypeKey(type));
    return found == m_units.end() ? CString() : found->second;
}
