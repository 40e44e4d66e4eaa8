/*
 * Helpers shared by the project's table loaders: one quotes a GBK name for messages, the other
 * checks that a name fits the database's name field.
 */
#include "project/TableNames.h"

#include "diagnostics/Refusal.h"
#include "text/TextEncoding.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

std::string QuotedName(const std::string& gbkName)
{
    return std::string("\"") + ToTerminalText(gbkName, TextEncoding::Gbk) + "\"";
}

const std::string& NameField(const CsvTable& table, const CsvTable::Row& row, int column, const char* what,
                             const char* kind)
{
    const std::string& name = row.fields[static_cast<std::size_t>(column)];
    // The length is counted in bytes of the GBK text, so a name made only of double-byte
    // characters reaches the limit at half as many characters.
    if (name.size() > CWellNameText::kCapacity) {
        RefuseFile(table.Path().string(), row.line,
                   std::string(what) + " name " + QuotedName(name) + " is longer than the " +
                       std::to_string(CWellNameText::kCapacity) + " bytes a " + kind +
                       " name can hold (it takes " + std::to_string(name.size()) + " in GBK)");
    }
    return name;
}

}  // namespace orqlog
