#include "platform/database/connection.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database/record_set.h"
#include "platform/database/sql.h"
#include "platform/text/text.h"

namespace platform {
namespace {

// A name as a failure's detail gives it: standard error gets a line, whatever name a damaged file
// holds; the failure carries the name whole.
std::string NameInDetail(std::string_view name) {
  return Text::Shortened(name, Text::kLoggedLength);
}

}  // namespace

Connection::~Connection() {
  Close();
  for (RecordSet* recordSet : recordSets_) recordSet->connection_ = nullptr;
}

Result<> Connection::Open(const std::filesystem::path& file, std::string_view /*password*/) {
  Close();
  Result<std::unique_ptr<Database>> opened = Database::OpenExisting(file);
  if (!opened) {
    openFailure_ = opened.Error();
    return opened.Error();
  }
  openFailure_.reset();
  database_ = std::move(opened.Value());
  return {};
}

// What a set still holds is stored as at its own close; the windows store their writes before,
// where they can tell the user.
void Connection::Close() {
  for (RecordSet* recordSet : recordSets_) static_cast<void>(recordSet->Close());
  database_.reset();
}

bool Connection::IsOpen() const { return database_ != nullptr; }

Failure Connection::WhyClosed() const {
  return openFailure_ ? *openFailure_ : Failure{FailureKind::Unreadable, "no database is open"};
}

Result<> Connection::CheckTable(std::string_view table) const {
  if (!database_) return WhyClosed();
  Result<sqlite3_stmt*> statement = database_->Prepared(
      "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
  if (!statement) return statement.Error();
  ResetWhenDone reset(statement.Value());
  sqlite3_bind_text64(statement.Value(), 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
  switch (sqlite3_step(statement.Value())) {
    case SQLITE_ROW:
      return {};
    case SQLITE_DONE:
      return database_->AboutThisFile(Failure{.kind = FailureKind::NoSuchTable,
                                              .detail = "no table named " + NameInDetail(table),
                                              .table = std::string(table)});
    default:
      return database_->SqliteFailureAbout(FailureKind::Unreadable, "reading its tables");
  }
}

Result<> Connection::CheckFields(std::string_view table,
                                 std::span<const std::string_view> fields) const {
  if (Result<> found = CheckTable(table); !found) return found;
  // Compiled here and now, not kept: a kept statement shows the fields as they were when it was
  // compiled until it next runs.
  Result<StatementHandle> statement =
      PrepareOne(database_->Handle(), Sql::SelectAll(table).Text(), FailureKind::Unreadable);
  if (!statement) return database_->AboutThisFile(statement.Error());
  const int columns = sqlite3_column_count(statement.Value().get());
  for (std::string_view field : fields) {
    bool found = false;
    for (int column = 0; column < columns && !found; ++column) {
      const char* name = sqlite3_column_name(statement.Value().get(), column);
      found = name != nullptr && field == name;
    }
    if (!found) {
      return database_->AboutThisFile(
          Failure{.kind = FailureKind::NoSuchField,
                  .detail = "table " + NameInDetail(table) + " has no field " + NameInDetail(field),
                  .table = std::string(table),
                  .field = std::string(field)});
    }
  }
  return {};
}

Failure Connection::CauseInSchema(Failure failure, std::string_view table,
                                  std::span<const std::string_view> fields) const {
  if (failure.kind != FailureKind::BadStatement) return failure;
  const Result<> found = CheckFields(table, fields);
  if (found) return failure;
  const FailureKind missing = found.Error().kind;
  if (missing != FailureKind::NoSuchTable && missing != FailureKind::NoSuchField) return failure;
  failure.kind = missing;
  failure.table = found.Error().table;
  failure.field = found.Error().field;
  return failure;
}

}  // namespace platform
