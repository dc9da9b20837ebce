#pragma once

#include <sqlite3.h>

#include <memory>
#include <string_view>

#include "platform/result.h"

namespace platform {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a kept statement when the scope ends, so that it holds no lock between calls; what SQLite
// said about a failed step can still be read before.
class ResetWhenDone {
 public:
  explicit ResetWhenDone(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetWhenDone() { sqlite3_reset(statement_); }
  ResetWhenDone(const ResetWhenDone&) = delete;
  ResetWhenDone& operator=(const ResetWhenDone&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Compiles exactly one statement. A statement that SQLite cannot compile fails as SqliteFailure
// says, with `otherwise` for causes of no kind of their own; a text that holds no statement or
// more than one, so that something trailing a query could run unseen, is a BadStatement.
Result<StatementHandle> PrepareOne(sqlite3* database, std::string_view sql, FailureKind otherwise);

}  // namespace platform
