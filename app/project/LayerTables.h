#pragma once

#include <filesystem>

#include "project/CsvTable.h"
#include "text/TextEncoding.h"

class CWellDataManager;

namespace orqlog {

// layer-system.csv (columns grade,layer,parent): the layer catalogue at grades 0 and 1, in row
// order; a grade-1 layer names its grade-0 parent (or none), a grade-0 layer none.
void LoadLayerSystem(const CsvTable& table, CWellDataManager& database);

// layers.csv (columns well,grade,layer,top,thickness): each well's layers, into its layer
// tables at both grades. Refused at the row's line: a well wells.csv does not list, a layer the
// layer system lacks, a grade other than 0 or 1, a thickness below 0, a layer given twice.
void LoadLayers(const CsvTable& table, CWellDataManager& database);

// Gives the well layer tables at both grades, one record per catalogue layer, if it has none.
void EnsureLayerTables(CWellDataManager& database, const char* wellName);

// Writes every well's layers as layers.csv (grade by grade, layer by layer in catalogue order,
// well by well in project order; only layers with a top), replacing the file only once the
// whole table is on disk; a file that cannot be written is refused and the old one stays.
void WriteLayerTable(CWellDataManager& database, const std::filesystem::path& file, TextEncoding encoding);

}  // namespace orqlog
