#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/fetched_records.h"
#include "platform/result.h"

namespace platform {

// One field write to a fetched record.
struct FieldWrite {
  std::uint32_t record;  // index into the fetched records
  std::uint32_t field;   // index into their fields
  std::uint32_t text;    // index into the texts written
};

// Collects the field writes to fetched records and stores them into their table in one
// transaction on Commit. Records given the same texts are written by one statement, so that
// clearing a half costs one UPDATE, not one per record.
class RecordWriter {
 public:
  // A later write to the same field of the same record replaces the earlier one.
  void Write(std::size_t record, std::size_t field, std::string_view text);
  bool HasWrites() const { return !writes_.empty(); }
  // Forgets every write, keeping the memory for the next ones.
  void Forget();

  // The columns of the records' target table that the writes go to, in the order of the fields;
  // none when the records have no target.
  std::vector<std::string_view> ColumnsWritten(const FetchedRecords& records) const;

  // Puts the texts written into the values of the records, where they have values.
  void ShowIn(FetchedRecords& records) const;

  // Stores every write into the records' target table and commits: on disk when it returns, and
  // then forgets them, stored or not, keeping the memory for the next ones. Unaddressable when the
  // records have no target to write to; ChangedElsewhere when some of the records are no longer
  // there to be written (another program deleted them, or changed their rowids); when the writes
  // did not reach the file, as SqliteFailure says (NotStored for causes of no kind of their own).
  // The file is then rolled back, neither locked nor half written.
  Result<> Commit(Database& database, const FetchedRecords& records);

 private:
  Result<> Store(Database& database, const FetchedRecords& records);

  static constexpr std::uint32_t kNoText = std::numeric_limits<std::uint32_t>::max();

  std::vector<FieldWrite> writes_;  // in the order written
  std::vector<std::string> texts_;  // each text written, once
  std::map<std::string, std::uint32_t, std::less<>> textIndex_;
  std::vector<std::uint32_t> lastTextOfField_;  // by field; kNoText before its first write
};

}  // namespace platform
