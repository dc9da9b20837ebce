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

// Compiles exactly one statement. A text that does not compile, or holds more than one statement
// so that something trailing a query could run unseen, is Refused; a schema that cannot be read
// is Unreadable or NotADatabase. The detail is SQLite's message.
Result<StatementHandle> PrepareOne(sqlite3* database, std::string_view sql);

// Whether SQLite's code says another connection held the file locked past the wait.
bool IsBusy(int sqliteCode);

// The kind of a failure to read the file: Busy for a lock held past the wait, NotADatabase for a
// file that is no database or a damaged one, Unreadable for everything else (permissions, I/O).
FailureKind ReadFailureKind(int sqliteCode);

}  // namespace platform
