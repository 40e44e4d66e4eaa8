#include "welldb/CGradeCatalogue.h"

#include <algorithm>
#include <string_view>

#include "framework/CInvalidArgException.h"
#include "welldb/CFixedText.h"

CGradeCatalogue::CGradeCatalogue(int gradeCount) : m_grades(static_cast<std::size_t>(gradeCount)) {}

int CGradeCatalogue::Add(int grade, const char* name, int parentIndex)
{
    if (grade < 0 || grade >= GetGradeCount() || name == nullptr || *name == '\0') {
        AfxThrowInvalidArgException();
    }
    const int parentCount = grade == 0 ? 0 : GetCount(grade - 1);
    if (parentIndex < -1 || parentIndex >= parentCount) AfxThrowInvalidArgException();

    int index = Find(grade, name);
    auto& entries = m_grades[static_cast<std::size_t>(grade)];
    if (index < 0) {
        entries.push_back(Entry{std::string(CWellNameText::Kept(name)), -1});
        index = static_cast<int>(entries.size()) - 1;
    }
    if (parentIndex >= 0) entries[static_cast<std::size_t>(index)].parent = parentIndex;
    return index;
}

int CGradeCatalogue::GetCount(int grade) const
{
    if (grade < 0 || grade >= GetGradeCount()) return 0;
    return static_cast<int>(m_grades[static_cast<std::size_t>(grade)].size());
}

const CGradeCatalogue::Entry& CGradeCatalogue::At(int grade, int index) const
{
    if (index < 0 || index >= GetCount(grade)) AfxThrowInvalidArgException();
    return m_grades[static_cast<std::size_t>(grade)][static_cast<std::size_t>(index)];
}

CString CGradeCatalogue::GetName(int grade, int index) const { return CString(At(grade, index).name); }

int CGradeCatalogue::GetParentIndex(int grade, int index) const { return At(grade, index).parent; }

CString CGradeCatalogue::GetParentName(int grade, int index) const
{
    const int parent = GetParentIndex(grade, index);
    return parent < 0 ? CString() : GetName(grade - 1, parent);
}

int CGradeCatalogue::Find(int grade, const char* name) const
{
    if (name == nullptr || grade < 0 || grade >= GetGradeCount()) return -1;
    const std::string_view kept = CWellNameText::Kept(name);
    const auto& entries = m_grades[static_cast<std::size_t>(grade)];
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [kept](const Entry& entry) { return entry.name == kept; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void CGradeCatalogue::Clear()
{
    for (auto& entries : m_grades) entries.clear();
}
