#include "platform/database/fetched_records.h"

#include <algorithm>

#include "platform/database/field_text.h"

namespace platform {
namespace {

constexpr std::string_view kSelectAll = "SELECT * FROM ";
constexpr std::string_view kSelectRowIdAndAll = "SELECT rowid, * FROM ";

std::optional<std::string> WithRowId(std::string_view sql) {
  if (!sql.starts_with(kSelectAll)) return std::nullopt;
  std::string withRowId(kSelectRowIdAndAll);
  withRowId += sql.substr(kSelectAll.size());
  return withRowId;
}

// Only statements that return rows and change nothing: a record set never runs anything else.
sqlite3_stmt* PrepareQuery(Database& database, std::string_view sql) {
  sqlite3_stmt* statement = database.Prepared(sql);
  if (statement == nullptr || !sqlite3_stmt_readonly(statement) ||
      sqlite3_column_count(statement) == 0) {
    return nullptr;
  }
  return statement;
}

// Reads every row; false when the query fails part-way.
bool ReadRecords(sqlite3_stmt* statement, bool hasRowId, FetchedRecords& records) {
  const int columnCount = sqlite3_column_count(statement);
  const int firstField = hasRowId ? 1 : 0;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    FetchedRecord& record = records.records.emplace_back();
    if (hasRowId) record.rowId = sqlite3_column_int64(statement, 0);
    record.values.reserve(static_cast<std::size_t>(columnCount - firstField));
    for (int column = firstField; column < columnCount; ++column) {
      record.values.push_back(FieldText(statement, column));
    }
  }
  return step == SQLITE_DONE;
}

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

// Column 0 is the rowid; the records are writable when it and every field come from one table.
std::optional<WriteTarget> FindWriteTarget(sqlite3_stmt* statement) {
  const char* table = sqlite3_column_table_name(statement, 0);
  const char* schema = sqlite3_column_database_name(statement, 0);
  if (table == nullptr || schema == nullptr) return std::nullopt;
  WriteTarget target{schema, table, {}};
  for (int column = 1; column < sqlite3_column_count(statement); ++column) {
    const char* origin = sqlite3_column_origin_name(statement, column);
    if (origin == nullptr || Text(sqlite3_column_table_name(statement, column)) != target.table ||
        Text(sqlite3_column_database_name(statement, column)) != target.schema) {
      return std::nullopt;
    }
    target.columns.emplace_back(origin);
  }
  return target;
}

}  // namespace

FetchedRecords Fetch(Database& database, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (const std::optional<std::string> withRowId = WithRowId(sql)) {
    statement = PrepareQuery(database, *withRowId);
  }
  const bool hasRowId = statement != nullptr;
  if (!hasRowId) statement = PrepareQuery(database, sql);
  if (statement == nullptr) return {};

  FetchedRecords records;
  for (int column = hasRowId ? 1 : 0; column < sqlite3_column_count(statement); ++column) {
    records.fields.push_back(Text(sqlite3_column_name(statement, column)));
  }
  if (hasRowId) records.target = FindWriteTarget(statement);
  const bool complete = ReadRecords(statement, hasRowId, records);
  sqlite3_reset(statement);
  if (!complete) return {};
  if (records.target) std::ranges::stable_sort(records.records, {}, &FetchedRecord::rowId);
  return records;
}

}  // namespace platform
