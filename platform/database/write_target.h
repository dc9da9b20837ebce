#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/result.h"

namespace platform {

// The table that fetched records come from, the table column behind each field, and the name its
// rowid is read and written by: the first of rowid, _rowid_ and oid that is no column of the
// table, so that a column of its own can never stand in for the rowid.
struct WriteTarget {
  std::string schema;
  std::string table;
  std::string rowIdName;
  std::vector<std::string> columns;
};

// A query for whole records of one table, compiled with each record's rowid in front.
struct AddressedQuery {
  sqlite3_stmt* statement;  // column 0 is the rowid, then the fields; valid as Prepared's
  WriteTarget target;
};

// Compiles a query of the form "SELECT * FROM ..." so that each record comes with its rowid.
// Unaddressable, saying why, when the records cannot be addressed safely: the statement does not
// select whole records of one table, they have no rowid (a view, a table WITHOUT ROWID), or rowid,
// _rowid_ and oid are all columns of the table.
Result<AddressedQuery> PrepareAddressedQuery(Database& database, std::string_view sql);

// The same query selecting the rowid alone, by the name the target reads it by; SQLite runs it
// without building the other columns. For a query PrepareAddressedQuery addressed.
Result<sqlite3_stmt*> PrepareRowIdQuery(Database& database, std::string_view sql,
                                        const WriteTarget& target);

}  // namespace platform
