#include "platform/database/statement.h"

#include <climits>
#include <string>

namespace platform {
namespace {

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

bool IsBusy(int sqliteCode) {
  const int primary = sqliteCode & 0xff;  // the primary code of an extended one
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

FailureKind ReadFailureKind(int sqliteCode) {
  if (IsBusy(sqliteCode)) return FailureKind::Busy;
  switch (sqliteCode & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return FailureKind::NotADatabase;
    default:
      return FailureKind::Unreadable;
  }
}

Result<StatementHandle> PrepareOne(sqlite3* database, std::string_view sql) {
  if (sql.size() >= INT_MAX) return Failure{FailureKind::Refused, "statement too long"};
  sqlite3_stmt* compiled = nullptr;
  const char* tail = nullptr;
  const int result =
      sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &compiled, &tail);
  StatementHandle statement(compiled);
  if (result != SQLITE_OK) {
    // SQLITE_ERROR is the statement's own fault: a syntax error, a missing table or column.
    const FailureKind kind =
        result == SQLITE_ERROR ? FailureKind::Refused : ReadFailureKind(result);
    return Failure{kind, sqlite3_errmsg(database)};
  }
  if (statement == nullptr) return Failure{FailureKind::Refused, "no statement"};
  const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
  if (!OnlyBlanks(rest)) return Failure{FailureKind::Refused, "more than one statement"};
  return statement;
}

}  // namespace platform
