#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"

namespace platform {

// The table the fetched records come from, and the table column behind each field.
struct WriteTarget {
  std::string schema;
  std::string table;
  std::vector<std::string> columns;
};

struct FetchedRecord {
  sqlite3_int64 rowId = 0;          // only meaningful when the records have a write target
  std::vector<std::string> values;  // one text per field
};

// Every record a query returns, read as text into memory, so that no statement stays open
// between calls and holds a lock that another connection's write would wait for.
struct FetchedRecords {
  std::vector<std::string> fields;  // result column names, in order
  std::vector<FetchedRecord> records;
  std::optional<WriteTarget> target;  // only when the records can be written back
};

// Runs one read-only query. A query for whole records of one table ("SELECT * FROM ...") also
// reads each record's rowid, so that writes reach exactly that record, and gives the records in
// the table's stored order (rowid order) whichever index the query used. A query that cannot
// run, or fails part-way, gives no records.
FetchedRecords Fetch(Database& database, std::string_view sql);

}  // namespace platform
