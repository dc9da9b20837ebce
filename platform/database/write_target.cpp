#include "platform/database/write_target.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database/query.h"

namespace platform {
namespace {

constexpr std::string_view kSelectAll = "SELECT * FROM ";
constexpr std::array<const char*, 3> kRowIdNames = {"rowid", "_rowid_", "oid"};

// Whether a name SQLite gives (none for an expression) is the one expected.
bool IsName(const char* name, const std::string& expected) {
  return name != nullptr && expected == name;
}

// Whether a result column is read from the target's table.
bool FromTable(sqlite3_stmt* statement, int column, const WriteTarget& target) {
  return IsName(sqlite3_column_table_name(statement, column), target.table) &&
         IsName(sqlite3_column_database_name(statement, column), target.schema);
}

Failure CannotAddress(const Database& database, std::string_view sql, std::string_view why) {
  return database.FailureAbout(
      FailureKind::Unaddressable,
      "the records of " + std::string(sql) + " cannot be written: " + std::string(why));
}

// The table behind the fields (columns 1 on), when every field is a column of one table.
std::optional<WriteTarget> TargetOfFields(sqlite3_stmt* statement) {
  const char* table = sqlite3_column_table_name(statement, 1);
  const char* schema = sqlite3_column_database_name(statement, 1);
  if (table == nullptr || schema == nullptr) return std::nullopt;
  WriteTarget target{schema, table, {}, {}};
  for (int column = 1; column < sqlite3_column_count(statement); ++column) {
    const char* origin = sqlite3_column_origin_name(statement, column);
    if (origin == nullptr || !FromTable(statement, column, target)) return std::nullopt;
    target.columns.emplace_back(origin);
  }
  return target;
}

// SQLite matches names without regard to ASCII case.
bool IsFieldName(sqlite3_stmt* statement, const char* name) {
  for (int column = 1; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_stricmp(sqlite3_column_name(statement, column), name) == 0) return true;
  }
  return false;
}

// Column 0 reads the table's own rowid when the name is none of the fields (a view's column could
// carry it), SQLite reads it from the table itself (a view or a subquery gives a rowid of no
// table), and the name is the table's primary key there, which a hidden column of a virtual table
// is not.
bool ReadsTheRowId(Database& database, sqlite3_stmt* statement, const char* name,
                   const WriteTarget& target) {
  if (IsFieldName(statement, name) || !FromTable(statement, 0, target)) return false;
  int primaryKey = 0;
  return sqlite3_table_column_metadata(database.Handle(), target.schema.c_str(),
                                       target.table.c_str(), name, nullptr, nullptr, nullptr,
                                       &primaryKey, nullptr) == SQLITE_OK &&
         primaryKey != 0;
}

}  // namespace

Result<AddressedQuery> PrepareAddressedQuery(Database& database, std::string_view sql) {
  if (!sql.starts_with(kSelectAll)) {
    return CannotAddress(database, sql, "not whole records of one table");
  }
  const std::string_view rest = sql.substr(kSelectAll.size());
  std::optional<WriteTarget> target;
  for (const char* name : kRowIdNames) {
    const std::string withRowId = std::string("SELECT ") + name + ", * FROM " + std::string(rest);
    Result<sqlite3_stmt*> statement = PrepareQuery(database, withRowId);
    if (!statement) break;  // no rowid at all: a table WITHOUT ROWID, a join
    if (!target) target = TargetOfFields(statement.Value());
    if (!target) return CannotAddress(database, sql, "not whole records of one table");
    if (ReadsTheRowId(database, statement.Value(), name, *target)) {
      target->rowIdName = name;
      return AddressedQuery{statement.Value(), std::move(*target)};
    }
  }
  return CannotAddress(database, sql,
                       "they have no rowid to be addressed by (a view, a table WITHOUT ROWID, or a "
                       "table with columns named rowid, _rowid_ and oid)");
}

Result<sqlite3_stmt*> PrepareRowIdQuery(Database& database, std::string_view sql,
                                        const WriteTarget& target) {
  const std::string rowIdOnly =
      "SELECT " + target.rowIdName + " FROM " + std::string(sql.substr(kSelectAll.size()));
  Result<sqlite3_stmt*> statement = PrepareQuery(database, rowIdOnly);
  if (statement && !FromTable(statement.Value(), 0, target)) {
    return CannotAddress(database, sql, "the rowid is read from another table");
  }
  return statement;
}

}  // namespace platform
