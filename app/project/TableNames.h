#pragma once

#include <string>

#include "project/CsvTable.h"

namespace orqlog {

// A GBK name quoted for a message, in UTF-8.
std::string QuotedName(const std::string& gbkName);

// The database keeps names in fixed fields and cuts longer ones, on storing and on look-up
// alike, so two long names that share their first bytes would silently become one well or
// stratum. Every table of the project refuses such a name at its line; `what` names the field
// for the message, `kind` what the name stands for.
const std::string& NameField(const CsvTable& table, const CsvTable::Row& row, int column, const char* what,
                             const char* kind);

}  // namespace orqlog
