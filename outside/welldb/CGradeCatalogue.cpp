#include "welldb/CGradeCatalogue.h"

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

    Grade& level = m_grades[static_cast<std::size_t>(grade)];
    int index = level.index.Find(name);
    if (index < 0) {
        level.entries.push_back(Entry{std::string(CWellNameText::Kept(name)), -1});
        index = static_cast<int>(level.entries.size()) - 1;
        level.index.Add(name, index);
    }
    if (parentIndex >= 0) level.entries[static_cast<std::size_t>(index)].parent = parentIndex;
    return index;
}

int CGradeCatalogue::GetCount(int grade) const
{
    if (grade < 0 || grade >= GetGradeCount()) return 0;
    return static_cast<int>(m_grades[static_cast<std::size_t>(grade)].entries.size());
}

const CGradeCatalogue::Entry& CGradeCatalogue::At(int grade, int index) const
{
    if (index < 0 || index >= GetCount(grade)) AfxThrowInvalidArgException();
    return m_grades[static_cast<std::size_t>(grade)].entries[static_cast<std::size_t>(index)];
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
    if (grade < 0 || grade >= GetGradeCount()) return -1;
    return m_grades[static_cast<std::size_t>(grade)].index.Find(name);
}

void CGradeCatalogue::Clear()
{
    for (Grade& level : m_grades) {
        level.entries.clear();
        level.index.Clear();
    }
}
