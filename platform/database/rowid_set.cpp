#include "platform/database/rowid_set.h"

#include <algorithm>
#include <span>

namespace platform {
namespace {

// Names the pointers the function accepts, so that no other pointer can reach it.
constexpr const char* kPointerType = "quorvane-rowid-set";

void InRowIdSet(sqlite3_context* context, int /*argumentCount*/, sqlite3_value** arguments) {
  const auto* rowIds = static_cast<const std::span<const sqlite3_int64>*>(
      sqlite3_value_pointer(arguments[1], kPointerType));
  const bool in =
      rowIds != nullptr && std::ranges::binary_search(*rowIds, sqlite3_value_int64(arguments[0]));
  sqlite3_result_int(context, in ? 1 : 0);
}

}  // namespace

// Direct only: no trigger, view or schema of the file can call it.
void AddRowIdSetFunction(sqlite3* database) {
  sqlite3_create_function_v2(database, "in_rowid_set", 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                             InRowIdSet, nullptr, nullptr, nullptr);
}

void BindRowIdSet(sqlite3_stmt* statement, int parameter,
                  const std::span<const sqlite3_int64>& rowIds) {
  sqlite3_bind_pointer(statement, parameter, const_cast<std::span<const sqlite3_int64>*>(&rowIds),
                       kPointerType, nullptr);
}

}  // namespace platform
