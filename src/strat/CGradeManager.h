#pragma once

#include <map>
#include <utility>

#include "framework/CString.h"

// Which stratum level of the well database plays each kind of interpretation unit (oil group,
// sub-layer, sedimentary unit). Keys 0, 1 and 2 stand for those three kinds; the dialog shows
// the entries in key order and stores them back under keys 0 to count-1.
class CGradeManager {
public:
    // key -> (unit-kind name, level text)
    using GradeMap = std::map<int, std::pair<CString, CString>>;

    CGradeManager();

    // Sets keys 0, 1 and 2 to their defaults, leaving any other key alone.
    void Initialize();
    void Clear();

    int GetDataCount() const;
    // The entry's (unit kind, level text); two empty texts when the key is absent.
    std::pair<CString, CString> GetData(int key) const;
    // Level text of the first entry in key order whose unit kind equals unitKind; empty when none.
    CString GetGradeName(const char* unitKind) const;
    // The database's grade number of that entry's level text; -1 when no entry matches.
    int GetGrade(const char* unitKind) const;

    const GradeMap& GetGradeMap() const { return m_mapitpGrade; }
    void SetGradeMap(const GradeMap& grades) { m_mapitpGrade = grades; }

    // GradeManager.cfg in the project's settings folder. Reading assigns the entries the file
    // lists and keeps the others; a missing or damaged file keeps everything.
    void SaveConFile() const;
    void ReadConFile();

    // Runs the grade-level dialog on this manager; 1 when it was closed with OK.
    int SetupGradeDialog();

private:
    const std::pair<CString, CString>* FindUnitKind(const char* unitKind) const;

    GradeMap m_mapitpGrade;
};
