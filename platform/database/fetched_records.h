#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/value_store.h"
#include "platform/database/write_target.h"
#include "platform/result.h"

namespace platform {

struct FetchedRecord {
  static constexpr std::size_t kNoValues = std::numeric_limits<std::size_t>::max();

  sqlite3_int64 rowId = 0;  // only meaningful when the records have a write target
  // The values of its fields follow each other in the store from here; kNoValues while they are
  // not read.
  std::size_t firstValue = kNoValues;
};

// Every record a query returns, read into memory, so that no statement stays open between calls
// and holds a lock that another connection's write would wait for.
//
// Records that can be written read the values of their first kValuesReadAtOnce records with the
// rowids. A longer query then reads every rowid by a query for the rowids alone, which SQLite runs
// without building the other columns, and the others' values are read by ReadMissingValues when a
// field of one of them is first read. Lists of up to that length thus run their query once, and a
// clearing loop over a long course, which writes fields but reads none, reads no values it never
// reads.
struct FetchedRecords {
  static constexpr std::size_t kValuesReadAtOnce = 100;

  std::vector<std::string> fields;  // result column names, in order
  std::vector<FetchedRecord> records;
  ValueStore values;
  // Where writes to the records go, or why they cannot be stored.
  Result<WriteTarget> target = Failure{FailureKind::Unaddressable, "no records"};

  // No records; the memory stays for the next ones, so that a record set opened again and again
  // does not allocate it anew.
  void Clear();
};

// Runs one read-only query into the records, in place of what they held. A query for whole records
// of one table ("SELECT * FROM ...") also reads each record's rowid, so that writes reach exactly
// that record, and gives the records in the table's stored order (rowid order) whichever index the
// query used. Fails, with no records, when the query cannot run or fails part-way.
Result<> Fetch(Database& database, std::string_view sql, FetchedRecords& records);

// Runs the query of records that can be written again and reads the values of the records that
// have none, found by their rowids. A record that is gone since keeps none.
Result<> ReadMissingValues(Database& database, std::string_view sql, FetchedRecords& records);

}  // namespace platform
