#pragma once

#include <cstddef>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/fetched_records.h"
#include "platform/result.h"

namespace platform {

// Keeps which fields of fetched records were written (the texts are the records' values) and
// stores them into their table in one transaction on Commit. Records given the same texts are
// written by one statement, so that clearing a half costs one UPDATE, not one per record.
class RecordWriter {
 public:
  // A field of the record at that index in the records; its text is the field's value there.
  void Write(const FetchedRecords& records, std::size_t record, std::size_t field);
  bool HasWrites() const { return !written_.empty(); }

  // Stores every write into the records' target table and commits: on disk when it returns, and
  // then forgets them, stored or not. Refused when the records have no target to write to;
  // NotStored when the writes did not reach the file, which is then rolled back, neither locked
  // nor half written.
  Result<> Commit(Database& database, const FetchedRecords& records);

 private:
  std::vector<bool> written_;  // by record, then field; empty while nothing is written
};

}  // namespace platform
