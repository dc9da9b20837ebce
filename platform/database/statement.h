#pragma once

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace platform {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Compiles exactly one statement; nothing when the text does not compile or holds more than
// one statement, so that nothing trailing a query can run unseen.
StatementHandle PrepareOne(sqlite3* database, std::string_view sql);

}  // namespace platform
