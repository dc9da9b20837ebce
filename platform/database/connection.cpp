#include "platform/database/connection.h"

#include "platform/database/record_set.h"

namespace platform {

Connection::~Connection() {
  Close();
  for (RecordSet* recordSet : recordSets_) recordSet->connection_ = nullptr;
}

Result<> Connection::Open(const std::filesystem::path& file, std::string_view /*password*/) {
  Close();
  database_ = Database::OpenExisting(file);
  if (!database_) return Failure{FailureKind::Unreadable, file.string() + ": cannot be opened"};
  return {};
}

void Connection::Close() {
  for (RecordSet* recordSet : recordSets_) recordSet->Close();
  database_.reset();
}

bool Connection::IsOpen() const { return database_ != nullptr; }

}  // namespace platform
