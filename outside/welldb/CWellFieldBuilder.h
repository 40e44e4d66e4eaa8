#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "welldb/CWellDataManager.h"

// Fills a well database in a few lines, for tests and for the host's project loader:
//
//   CWellFieldBuilder(database)
//       .Catalogue(0, "S1").Catalogue(1, "S1-1", "S1")
//       .Well("W1", 1000.0, 2000.0, 150.0)
//       .Stratum(1, "S1-1", 1000.0, 10.0)
//       .SandStratum(1002.0, 3.0)
//       .Curve("GR", "API", {1000.0, 1000.125}, {80.0, 82.5});
//
// Everything after Well goes to that well (the current well). Misuse (no current well, an
// unknown parent, curves of unequal length) raises CInvalidArgException.
class CWellFieldBuilder {
public:
    explicit CWellFieldBuilder(CWellDataManager& database) : m_database(database) {}

    // Adds a stratum to the catalogue at a grade, linked to a parent at the grade above.
    CWellFieldBuilder& Catalogue(int grade, const char* name, const char* parentName = nullptr);
    // Adds a layer to the layer catalogue (grades 0 and 1) in the same way.
    CWellFieldBuilder& LayerCatalogue(int grade, const char* name, const char* parentName = nullptr);

    // Adds the well (or moves it, when known) and makes it the current well.
    CWellFieldBuilder& Well(const char* name, double x, double y, double z = 0.0);
    // Fluid contacts of the current well.
    CWellFieldBuilder& Contacts(double gasBottom, double oilTop, double oilBottom, double waterTop);

    // Top and thickness of a stratum of the current well; a name the catalogue lacks is appended
    // to it without a parent.
    CWellFieldBuilder& Stratum(int grade, const char* name, double top, double thick);
    // A fine stratum (sand-stratum part given by top and thickness) and a sand stratum; the
    // optional callback fills in the other fields.
    CWellFieldBuilder& FineStratum(int grade, const char* name, double top, double thick,
                                   const std::function<void(WELLFINESTRATUM&)>& more = {});
    CWellFieldBuilder& SandStratum(double top, double thick,
                                   const std::function<void(WELLSANDSTRATUM&)>& more = {});
    CWellFieldBuilder& InterStratum(double depth, double thick);
    CWellFieldBuilder& Shoot(double top, double thick, const char* type,
                             const std::function<void(WELLSHOOT&)>& more = {});
    CWellFieldBuilder& FaultPoint(double depth, const char* faultName);
    // A log curve of the current well (replacing the samples of a curve of that name). The unit
    // is also recorded for the curve's type unless the project already knows one.
    CWellFieldBuilder& Curve(const char* name, const char* unit, const std::vector<double>& depths,
                             const std::vector<double>& values);

    // Top and thickness of a layer of the current well (grades 0 and 1); a name the layer
    // catalogue lacks is appended to it without a parent.
    CWellFieldBuilder& Layer(int grade, const char* name, double top, double thick);

    // An interpretation log for the current well, built from what the well holds so far.
    CWellFieldBuilder& InterpreterLog();

    // A well group of the database with these wells, in this order (added to the group of that
    // name when there is one). Every well must be in the field already.
    CWellFieldBuilder& Group(const char* groupName, std::initializer_list<const char*> wellNames);

    // The current well's data.
    CWellData& CurrentWell();

private:
    static int ParentIndex(const CGradeCatalogue& catalogue, int grade, const char* parentName);

    CWellDataManager& m_database;
    CWellData* m_pCurrentWell = nullptr;
    CString m_strCurrentWell;
};
