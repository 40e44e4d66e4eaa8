#pragma once

#include <string>
#include <vector>

#include "framework/CString.h"
#include "welldb/CWellNameIndex.h"

// Names defined at each grade of a hierarchy (0 the coarsest), each linked to a parent at the
// grade above. The stratum catalogue and the layer catalogue share this. Names are kept and
// looked up as records store them (cut to a record's name field, CWellNameText), so catalogue
// and records always agree on a name. Look-ups go through an index per grade, so finding a
// stratum costs the same however long its grade's list is.
class CGradeCatalogue {
public:
    explicit CGradeCatalogue(int gradeCount);

    int GetGradeCount() const { return static_cast<int>(m_grades.size()); }

    // Appends a name to a grade and returns its index. A name already there keeps its index; a
    // parent given for it (0 or more) re-links it, -1 leaves its link alone. A grade outside the
    // catalogue, an empty name or a parent index outside the grade above raises
    // CInvalidArgException.
    int Add(int grade, const char* name, int parentIndex = -1);

    // 0 for a grade outside the catalogue.
    int GetCount(int grade) const;
    // Raise CInvalidArgException for an entry outside the catalogue.
    CString GetName(int grade, int index) const;
    int GetParentIndex(int grade, int index) const;     // -1 without parent
    CString GetParentName(int grade, int index) const;  // empty without parent
    // Index of the exact name at that grade, -1 when absent or the grade is outside.
    int Find(int grade, const char* name) const;

    void Clear();

private:
    struct Entry {
        std::string name;
        int parent = -1;
    };
    struct Grade {
        std::vector<Entry> entries;
        CWellNameIndex index;
    };

    const Entry& At(int grade, int index) const;

    std::vector<Grade> m_grades;
};
