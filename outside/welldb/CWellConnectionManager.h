#pragma once

// Settings of the well-connection (cross-section) display; it draws strata down to its grade.
class CWellConnectionManager {
public:
    void SetGrade(int grade) { m_iGrade = grade; }
    // -1 until the host or the data manager sets a grade.
    int GetGrade() const { return m_iGrade; }

private:
    int m_iGrade = -1;
};
