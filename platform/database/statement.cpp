#include "platform/database/statement.h"

#include <climits>

namespace platform {
namespace {

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

StatementHandle PrepareOne(sqlite3* database, std::string_view sql) {
  if (database == nullptr || sql.size() >= INT_MAX) return nullptr;
  sqlite3_stmt* compiled = nullptr;
  const char* tail = nullptr;
  const int result =
      sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &compiled, &tail);
  StatementHandle statement(compiled);
  if (result != SQLITE_OK || statement == nullptr) return nullptr;
  const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
  if (!OnlyBlanks(rest)) return nullptr;
  return statement;
}

}  // namespace platform
