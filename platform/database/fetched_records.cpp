#include "platform/database/fetched_records.h"

#include <algorithm>

#include "platform/database/query.h"

namespace platform {
namespace {

// Reads every row, its fields from firstField on; whether the query ran to its end.
bool ReadRecords(sqlite3_stmt* statement, int firstField, FetchedRecords& records) {
  const int columnCount = sqlite3_column_count(statement);
  for (int column = firstField; column < columnCount; ++column) {
    const char* name = sqlite3_column_name(statement, column);
    records.fields.emplace_back(name ? name : "");
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    FetchedRecord& record = records.records.emplace_back();
    record.firstValue = (records.records.size() - 1) * records.fields.size();
    if (firstField > 0) record.rowId = sqlite3_column_int64(statement, 0);
    for (int column = firstField; column < columnCount; ++column) {
      records.values.Append(statement, column);
    }
  }
  return step == SQLITE_DONE;
}

}  // namespace

Result<FetchedRecords> Fetch(Database& database, std::string_view sql) {
  FetchedRecords records;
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
  {
    ResetWhenDone reset(statement);
    if (!ReadRecords(statement, firstField, records)) return database.ReadFailed(sql);
  }
  if (records.target && !std::ranges::is_sorted(records.records, {}, &FetchedRecord::rowId)) {
    std::ranges::stable_sort(records.records, {}, &FetchedRecord::rowId);
  }
  return records;
}

}  // namespace platform
