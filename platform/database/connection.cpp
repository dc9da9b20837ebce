#include "platform/database/connection.h"

#include <string>

#include "platform/database/record_set.h"

namespace platform {

Connection::~Connection() {
  Close();
  for (RecordSet* recordSet : recordSets_) recordSet->connection_ = nullptr;
}

Result<> Connection::Open(const std::filesystem::path& file, std::string_view /*password*/) {
  Close();
  Result<std::unique_ptr<Database>> opened = Database::OpenExisting(file);
  if (!opened) return opened.Error();
  database_ = std::move(opened.Value());
  return {};
}

void Connection::Close() {
  for (RecordSet* recordSet : recordSets_) recordSet->Close();
  database_.reset();
}

bool Connection::IsOpen() const { return database_ != nullptr; }

Result<> Connection::CheckTable(std::string_view table) const {
  if (!database_) return Failure{FailureKind::Unreadable, "no database is open"};
  Result<sqlite3_stmt*> statement = database_->Prepared(
      "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
  if (!statement) return Failure{FailureKind::Unreadable, statement.Error().detail};
  ResetWhenDone reset(statement.Value());
  sqlite3_bind_text64(statement.Value(), 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
  switch (sqlite3_step(statement.Value())) {
    case SQLITE_ROW:
      return {};
    case SQLITE_DONE:
      return Failure{FailureKind::NoSuchTable,
                     database_->File() + ": no table named " + std::string(table)};
    default:
      return database_->Failed(FailureKind::Unreadable, "reading its tables");
  }
}

}  // namespace platform
