#include "platform/database/sqlite_cause.h"

#include <string>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kNoSuchTable = "no such table: ";
constexpr std::string_view kNoSuchColumn = "no such column: ";
// The schema a table is named with in a statement that writes (UPDATE "main"."卷一"), and in
// SQLite's message about it.
constexpr std::string_view kMainSchema = "main.";

// A statement's own fault: the name SQLite says is missing, or nothing.
Failure StatementFailure(std::string_view message) {
  std::string detail(message);
  if (message.starts_with(kNoSuchTable)) {
    std::string_view table = message.substr(kNoSuchTable.size());
    if (table.starts_with(kMainSchema)) table.remove_prefix(kMainSchema.size());
    return Failure{.kind = FailureKind::NoSuchTable, .detail = detail, .table = std::string(table)};
  }
  if (message.starts_with(kNoSuchColumn)) {
    return Failure{.kind = FailureKind::NoSuchField,
                   .detail = detail,
                   .field = std::string(message.substr(kNoSuchColumn.size()))};
  }
  return Failure{.kind = FailureKind::BadStatement, .detail = detail};
}

FailureKind KindOf(int extendedCode, FailureKind otherwise) {
  if (extendedCode == SQLITE_READONLY_DBMOVED) return FailureKind::Missing;
  switch (extendedCode & 0xff) {  // the primary code of an extended one
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return FailureKind::Busy;
    case SQLITE_READONLY:
      return FailureKind::ReadOnly;
    case SQLITE_FULL:
      return FailureKind::DiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return FailureKind::NotADatabase;
    default:
      return otherwise;
  }
}

}  // namespace

Failure SqliteFailure(sqlite3* database, FailureKind otherwise) {
  const int code = sqlite3_extended_errcode(database);
  const char* message = sqlite3_errmsg(database);
  if (code == SQLITE_ERROR) return StatementFailure(message);
  return Failure{.kind = KindOf(code, otherwise), .detail = message};
}

}  // namespace platform
