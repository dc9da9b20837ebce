/*
 * Compiles the text through the database's kept statements, and rejects any statement that can
 * write or returns no columns.
 */
#include "platform/database/query.h"

#include <string>
#include <string_view>

namespace platform {

Result<sqlite3_stmt*> PrepareQuery(Database& database, std::string_view sql) {
  Result<sqlite3_stmt*> statement = database.Prepared(sql);
  // A statement that fails to compile comes back with its own failure.
  if (statement &&
      (!sqlite3_stmt_readonly(statement.Value()) || sqlite3_column_count(statement.Value()) == 0)) {
    return database.FailureAbout(FailureKind::BadStatement, "not a query: " + std::string(sql));
  }
  return statement;
}

}  // namespace platform
