#pragma once

#include <string>
#include <vector>

namespace orqlog::test {

// LAS text for tests, so that each test writes only what it is about. Unless told otherwise the
// file is LAS 2.0, unwrapped, with NULL -999.25 and the index curve DEPT.M:
//   1 ~V   2 VERS. 2.0 :   3 WRAP. NO :   4 ~W   5 NULL. -999.25 :
//   then the WELL item and other ~W items, ~C with the index and the curves, ~A and the rows.
class LasTextBuilder {
public:
    LasTextBuilder& Version(std::string value);
    LasTextBuilder& Wrapped();
    LasTextBuilder& Well(std::string name);
    LasTextBuilder& WellItem(std::string line);  // another ~W line, such as "STRT.M 1000 :"
    LasTextBuilder& Index(std::string line);     // in place of "DEPT.M :"
    LasTextBuilder& Curve(std::string line);     // "GR.API : gamma ray"
    LasTextBuilder& Curves(const std::vector<std::string>& lines);
    LasTextBuilder& Row(std::string line);  // a data line as written, "1000 50"

    std::string Text() const;
    // The line number of the first data line (the line after ~A).
    int FirstRowLine() const;

private:
    std::vector<std::string> HeaderLines() const;

    std::string m_version = "2.0";
    bool m_wrapped = false;
    std::string m_well;
    std::vector<std::string> m_wellItems;
    std::string m_index = "DEPT.M :";
    std::vector<std::string> m_curves;
    std::vector<std::string> m_rows;
};

}  // namespace orqlog::test
