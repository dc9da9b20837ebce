#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/database/database.h"
#include "platform/database/fetched_records.h"
#include "platform/result.h"

namespace platform {

// Collects the field writes to fetched records and stores them into their table in one
// transaction on Commit. Records given the same texts are written by one statement, so that
// clearing a half costs one UPDATE, not one per record.
class RecordWriter {
 public:
  // A later write to the same field of the same record replaces the earlier one.
  void Write(sqlite3_int64 rowId, std::size_t field, std::string_view text);

  // Stores every write into the target table and commits: on disk when it returns. A commit
  // that fails is rolled back, so that the file is never left locked or half written, and says
  // why.
  Result<> Commit(Database& database, const WriteTarget& target);

 private:
  using FieldTexts = std::map<std::size_t, std::string>;  // by index into the fetched fields

  std::map<sqlite3_int64, FieldTexts> written_;  // by rowid
};

}  // namespace platform
