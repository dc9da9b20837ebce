#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/value_store.h"
#include "platform/database/write_target.h"
#include "platform/result.h"

namespace platform {

struct FetchedRecord {
  sqlite3_int64 rowId = 0;     // only meaningful when the records have a write target
  std::size_t firstValue = 0;  // the values of its fields follow each other in the store
};

// Every record a query returns, read into memory, so that no statement stays open between calls
// and holds a lock that another connection's write would wait for.
struct FetchedRecords {
  std::vector<std::string> fields;  // result column names, in order
  std::vector<FetchedRecord> records;
  ValueStore values;
  // Where writes to the records go, or why they cannot be stored.
  Result<WriteTarget> target = Failure{FailureKind::Refused, "no records"};
};

// Runs one read-only query. A query for whole records of one table ("SELECT * FROM ...") also
// reads each record's rowid, so that writes reach exactly that record, and gives the records in
// the table's stored order (rowid order) whichever index the query used. Fails, with no records,
// when the query cannot run or fails part-way.
Result<FetchedRecords> Fetch(Database& database, std::string_view sql);

}  // namespace platform
