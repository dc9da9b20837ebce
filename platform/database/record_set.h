#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/database/fetched_records.h"
#include "platform/database/record_writer.h"
#include "platform/database/sql.h"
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
// non-zero, fields read as the empty text, and moves change nothing.
//
// Every failure reaches the caller, of the kind its cause gives and naming the file, and the table
// or field it is about: a query that cannot run (MoveFirst, ReadField, RecordCount), a field the
// records lack (ReadField, WriteField), and writes that are not stored (Update, Close).
// A set whose write failed stores none of its pending writes, so that no record is ever stored
// with only some of the fields written to it.
class RecordSet {
 public:
  RecordSet() = default;
  ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  void Attach(Connection& connection);

  // Replaces what the set held with the records of a query; the first becomes current. What the
  // set held is closed first, as by Close; the callers that write close or update before the next
  // query and learn the outcome there. The mode is always 1: records the caller may write.
  void Open(const Sql& query, int mode);

  // Goes to the first record; fails, leaving the set empty, when the query cannot run: no
  // database open (as Connection::WhyClosed), a table or a field of its conditions missing as the
  // schema shows (NoSuchTable, NoSuchField), a file another program holds (Busy), a damaged one
  // (Damaged), or one that cannot be read.
  Result<> MoveFirst();
  void MoveNext();
  void MoveLast();
  int AtEnd();  // 0 while there is a current record
  // The exact number of records; fails as MoveFirst.
  Result<int> RecordCount();

  // The field of the current record as text; "" for a missing value and without a current record.
  // Fails, giving "", when the query could not run or the record's values could not be read, and
  // with NoSuchField when the records have no such field.
  Result<> ReadField(std::string_view field, std::string& target);
  // Sets a field of the current record. Fails as ReadField, and with Unaddressable without a
  // current record; the set then drops its pending writes and its next Update or Close fails the
  // same way.
  Result<> WriteField(std::string_view field, std::string_view text);
  // Stores the writes: on disk when it returns. Succeeds when there was nothing to store; fails
  // when the writes did not reach the file, of the kind the cause gives (ReadOnly, DiskFull,
  // Missing for a file deleted meanwhile, Busy, NoSuchTable or NoSuchField for a table or a field
  // written dropped meanwhile, ChangedElsewhere for records another program deleted meanwhile,
  // else NotStored), and with Unaddressable when the records cannot be addressed safely (no rowid
  // of their own, not whole records of one table). The writes are forgotten either way.
  Result<> Update();
  // Stores the writes as Update does, with the same outcome, then holds no records.
  Result<> Close();

 private:
  friend class Connection;  // closes and unbinds its record sets when it goes away

  bool CanRun() const;
  // The records of the query opened, fetched now if they were not yet; none when it failed.
  FetchedRecords& Records();
  // The failure of a field the records lack.
  Failure NoSuchField(std::string_view field) const;
  // Returns the failure given as about this set's query: naming the connection's file, and, for a
  // failure about a table (NoSuchField, Unaddressable) that names none, the table the query reads.
  Failure AboutThisQuery(Failure failure) const;
  // Returns the failure of the query as AboutThisQuery does; where it could not run as written,
  // the schema says which of its table and its conditions' fields is missing.
  Failure QueryFailure(Failure failure) const;
  // Returns the failure of writes to those columns of the records' table as AboutThisQuery does;
  // where they could not run as written, the schema says which of them is missing.
  Failure WriteFailure(Failure failure, std::span<const std::string_view> columns) const;
  Failure NoDatabase() const;
  // Why the write fails; the pending writes are dropped from then on.
  Result<> FailWrites(Failure failure);
  // The values of the current record, read now if they were not yet; nothing when it is gone.
  std::optional<std::size_t> CurrentValues();
  bool HasCurrentRecord();
  std::size_t FieldIndex(std::string_view field);
  void Detach();

  Connection* connection_ = nullptr;
  Sql query_;                            // the query opened
  bool fetched_ = false;                 // whether its records are fetched
  std::optional<Failure> fetchFailure_;  // why its records could not be fetched or counted
  std::optional<int> count_;             // its records counted before they were fetched
  bool missingValuesRead_ = false;       // whether values of records fetched without them were read
  std::optional<Failure> valuesFailure_;  // why those values could not be read
  std::optional<Failure> writeFailure_;   // why a write failed: nothing pending is stored
  FetchedRecords records_;
  std::size_t current_ = 0;
  RecordWriter writer_;
};

}  // namespace platform
