/*
 * Compiles a single SQL text into a statement handle that finalizes itself. A text whose compiled
 * statement is followed by anything other than blanks is refused.
 */
#include "platform/database/statement.h"

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/database/sqlite_cause.h"

namespace platform {
namespace {

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

Result<StatementHandle> PrepareOne(sqlite3* database, std::string_view sql, FailureKind otherwise) {
  // sqlite3_prepare_v2 takes the length as an int, so longer texts cannot be passed.
  if (sql.size() >= INT_MAX) return Failure{FailureKind::BadStatement, "statement too long"};
  sqlite3_stmt* compiled = nullptr;
  const char* tail = nullptr;
  const int result =
      sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &compiled, &tail);
  // The handle owns the result before any check, so every return path finalizes it.
  StatementHandle statement(compiled);
  if (result != SQLITE_OK) return SqliteFailure(database, otherwise);
  // SQLite reports success with no statement when the text holds only blanks or comments.
  if (statement == nullptr) return Failure{FailureKind::BadStatement, "no statement"};
  const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
  if (!OnlyBlanks(rest)) return Failure{FailureKind::BadStatement, "more than one statement"};
  return statement;
}

}  // namespace platform
