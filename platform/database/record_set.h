#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/fetched_records.h"
#include "platform/database/record_writer.h"
#include "platform/result.h"

namespace platform {

class Connection;

// The records of one query over a Connection, read as text, with a current record whose fields
// can be written. The records come in the table's stored order.
//
// A query runs when its records are first needed, and a set asked for its RecordCount alone only
// counts them in SQLite. Field values are read into memory as SQLite gives them and become text
// when read.
//
// Field writes stay with the set while it moves on, and are stored into the file together, in
// one transaction that is on disk when the call returns, by Update, Close, the next Open, or the
// end of the set or of its connection. A clearing loop over a whole half is thus one commit.
//
// Without a current record (empty set, a query that could not run, moved past the end) AtEnd is
// non-zero, fields read as the empty text, and writes, Update and moves change nothing.
class RecordSet {
 public:
  RecordSet() = default;
  ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  void Attach(Connection& connection);

  // Replaces what the set held with the records of a query; the first becomes current.
  // The mode is always 1: records the caller may write.
  void Open(std::string_view sql, int mode);

  void MoveFirst();
  void MoveNext();
  void MoveLast();
  int AtEnd();        // 0 while there is a current record
  int RecordCount();  // the exact number of records

  // The field of the current record as text; "" for a missing field or value.
  void ReadField(std::string_view field, std::string& target);
  void WriteField(std::string_view field, std::string_view text);
  // Stores the writes: on disk when it returns. Succeeds when there was nothing to store; fails
  // with NotStored when the writes did not reach the file (locked past the wait, read-only, gone)
  // and with Refused when the records cannot be addressed safely (no rowid of their own, not
  // whole records of one table). The writes are forgotten either way.
  Result<> Update();
  void Close();  // stores the writes, then holds no records

 private:
  friend class Connection;  // closes and unbinds its record sets when it goes away

  bool CanRun() const;
  // The records of the query opened, fetched now if they were not yet.
  FetchedRecords& Records();
  // The values of the current record, read now if they were not yet; nothing when it is gone.
  std::optional<std::size_t> CurrentValues();
  bool HasCurrentRecord();
  std::size_t FieldIndex(std::string_view field);
  void Detach();

  Connection* connection_ = nullptr;
  std::string sql_;                 // the query opened
  bool fetched_ = false;            // whether its records are fetched
  std::optional<int> count_;        // its records counted before they were fetched
  bool missingValuesRead_ = false;  // whether values of records fetched without them were read
  FetchedRecords records_;
  std::size_t current_ = 0;
  RecordWriter writer_;
};

}  // namespace platform
