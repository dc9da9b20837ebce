#include "platform/database/fetched_records.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/query.h"

namespace platform {
namespace {

void ReadFields(sqlite3_stmt* statement, int firstField, FetchedRecords& records) {
  for (int column = firstField; column < sqlite3_column_count(statement); ++column) {
    const char* name = sqlite3_column_name(statement, column);
    records.fields.emplace_back(name ? name : "");
  }
}

// Appends the values of the statement's current row, from firstField on, to the record.
void ReadValues(sqlite3_stmt* statement, int firstField, FetchedRecords& records,
                FetchedRecord& record) {
  record.firstValue = records.values.Size();
  records.values.AppendRow(statement, firstField);
}

enum class ReadEnd { kDone, kMore, kFailed };

// The record of a rowid among records in rowid order; none when it is not there.
FetchedRecord* RecordOf(std::vector<FetchedRecord>& records, sqlite3_int64 rowId) {
  const auto found = std::ranges::lower_bound(records, rowId, {}, &FetchedRecord::rowId);
  return found != records.end() && found->rowId == rowId ? &*found : nullptr;
}

// Reads the rows; a query of records that can be written stops after kValuesReadAtOnce of them
// when more follow.
ReadEnd ReadRecords(sqlite3_stmt* statement, int firstField, FetchedRecords& records) {
  const bool addressed = firstField > 0;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    if (addressed && records.records.size() == FetchedRecords::kValuesReadAtOnce) {
      return ReadEnd::kMore;
    }
    FetchedRecord& record = records.records.emplace_back();
    if (addressed) record.rowId = sqlite3_column_int64(statement, 0);
    ReadValues(statement, firstField, records, record);
  }
  return step == SQLITE_DONE ? ReadEnd::kDone : ReadEnd::kFailed;
}

// The rowids of every record of a long query, by the query that selects them alone; the records
// read before keep their values, the others have none yet.
Result<> ReadAllRowIds(Database& database, std::string_view sql, FetchedRecords& records) {
  Result<sqlite3_stmt*> statement = PrepareRowIdQuery(database, sql, records.target.Value());
  if (!statement) return statement.Error();
  std::vector<FetchedRecord> read = std::move(records.records);
  std::ranges::sort(read, {}, &FetchedRecord::rowId);
  records.records.clear();
  ResetWhenDone reset(statement.Value());
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement.Value())) == SQLITE_ROW) {
    const sqlite3_int64 rowId = sqlite3_column_int64(statement.Value(), 0);
    const FetchedRecord* wasRead = RecordOf(read, rowId);
    records.records.push_back({rowId, wasRead ? wasRead->firstValue : FetchedRecord::kNoValues});
  }
  if (step != SQLITE_DONE) return database.SqliteFailureAbout(FailureKind::Unreadable, sql);
  return {};
}

// Reads the records once; `recompiled` tells whether SQLite compiled the statement afresh at its
// first step.
Result<> FetchOnce(Database& database, std::string_view sql, FetchedRecords& records,
                   bool& recompiled) {
  records.Clear();
  sqlite3_stmt* statement = nullptr;
  int firstField = 0;
  if (Result<AddressedQuery> addressed = PrepareAddressedQuery(database, sql)) {
    statement = addressed.Value().statement;
    records.target = std::move(addressed.Value().target);
    firstField = 1;
  } else {
    Result<sqlite3_stmt*> query = PrepareQuery(database, sql);
    if (!query) return query.Error();
    statement = query.Value();
    records.target = addressed.Error();
  }
  ReadFields(statement, firstField, records);
  Result<> read;
  bool more = false;
  {
    ResetWhenDone reset(statement);
    const int compilations = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    const ReadEnd end = ReadRecords(statement, firstField, records);
    recompiled = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0) != compilations;
    if (end == ReadEnd::kFailed) read = database.SqliteFailureAbout(FailureKind::Unreadable, sql);
    more = end == ReadEnd::kMore;
  }
  if (more) read = ReadAllRowIds(database, sql, records);
  if (!read) {
    records.Clear();
    return read;
  }
  if (records.target && !std::ranges::is_sorted(records.records, {}, &FetchedRecord::rowId)) {
    std::ranges::stable_sort(records.records, {}, &FetchedRecord::rowId);
  }
  return {};
}

}  // namespace

void FetchedRecords::Clear() {
  fields.clear();
  records.clear();
  values.Clear();
  target = Failure{FailureKind::Unaddressable, "no records"};
}

// A kept statement is compiled afresh at its first step after another connection changed the
// schema (a field added or dropped); the fields and the write target read before that step are
// then the old ones, so the records are read once more with the new.
Result<> Fetch(Database& database, std::string_view sql, FetchedRecords& records) {
  bool recompiled = false;
  Result<> fetched = FetchOnce(database, sql, records, recompiled);
  if (fetched && recompiled) fetched = FetchOnce(database, sql, records, recompiled);
  return fetched;
}

Result<> ReadMissingValues(Database& database, std::string_view sql, FetchedRecords& records) {
  Result<AddressedQuery> addressed = PrepareAddressedQuery(database, sql);
  if (!addressed) return addressed.Error();
  sqlite3_stmt* statement = addressed.Value().statement;
  ResetWhenDone reset(statement);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    FetchedRecord* record = RecordOf(records.records, sqlite3_column_int64(statement, 0));
    if (record != nullptr && record->firstValue == FetchedRecord::kNoValues) {
      ReadValues(statement, 1, records, *record);
    }
  }
  if (step != SQLITE_DONE) return database.SqliteFailureAbout(FailureKind::Unreadable, sql);
  return {};
}

}  // namespace platform
