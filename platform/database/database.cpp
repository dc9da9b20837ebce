#include "platform/database/database.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/database/rowid_set.h"
#include "platform/database/sqlite_cause.h"

namespace platform {
namespace {

// Two windows hold connections to the file at once; a write of one waits this long for a
// moment's read of the other instead of failing.
int lockWaitMilliseconds = 5000;

// Statement texts carry their values, so the kept statements are bounded; a window uses a few
// dozen at most.
constexpr std::size_t kMaxKeptStatements = 500;

// What can be told from the file system before SQLite touches the file. An empty file would pass
// SQLite's own checks as a new database: it is no practice database.
Result<> CheckFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  auto fail = [&](FailureKind kind, const std::string& why) {
    return Failure{.kind = kind, .detail = name + ": " + why, .file = name};
  };
  // SQLite takes the empty name for a new temporary database.
  if (file.empty()) return fail(FailureKind::Missing, "no database file named");
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return fail(FailureKind::Missing, "no such file");
  }
  if (error) return fail(FailureKind::Unreadable, "cannot be read: " + error.message());
  if (std::filesystem::is_directory(status)) {
    return fail(FailureKind::Unreadable, "is a folder, not a database file");
  }
  if (!std::filesystem::is_regular_file(status)) {
    return fail(FailureKind::Unreadable, "is not a regular file");
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return fail(FailureKind::Unreadable, "cannot be read: " + error.message());
  if (size == 0) return fail(FailureKind::NotADatabase, "is empty, not a database");
  return {};
}

}  // namespace

void Database::SetLockWait(std::chrono::milliseconds wait) {
  lockWaitMilliseconds = static_cast<int>(wait.count());
}

Result<std::unique_ptr<Database>> Database::OpenExisting(const std::filesystem::path& file) {
  if (Result<> usable = CheckFile(file); !usable) return usable.Error();
  sqlite3* handle = nullptr;
  // Read-write without SQLITE_OPEN_CREATE: a missing file stays missing. Only the GUI thread
  // uses a connection, so SQLite need not lock each call.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  const int opened = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  std::unique_ptr<Database> database(new Database(handle, file.string()));  // closes it in any case
  if (opened != SQLITE_OK) {
    return database->SqliteFailureAbout(FailureKind::Unreadable, "cannot be opened");
  }
  sqlite3_busy_timeout(handle, lockWaitMilliseconds);
  // A double-quoted name is then always a name, never a text: a quoted field that does not
  // exist makes the statement fail instead of comparing with its own name.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  AddRowIdSetFunction(handle);  // for the writes to many records
  // Every committed answer is on disk when the commit returns. The pragma reads the schema, so a
  // file that is no database, a truncated or a damaged one fails here, before anything could
  // touch it.
  if (sqlite3_exec(handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return database->SqliteFailureAbout(FailureKind::Unreadable, "cannot be opened");
  }
  return database;
}

Database::~Database() {
  statements_.clear();  // statements must be finalized before their database closes
  sqlite3_close(handle_);
}

Result<sqlite3_stmt*> Database::Prepared(std::string_view sql, FailureKind otherwise) {
  const auto kept = statements_.find(sql);
  if (kept != statements_.end()) return kept->second.get();
  Result<StatementHandle> statement = PrepareOne(handle_, sql, otherwise);
  if (!statement) return AboutThisFile(statement.Error());
  if (statements_.size() >= kMaxKeptStatements) statements_.clear();
  return statements_.emplace(std::string(sql), std::move(statement.Value())).first->second.get();
}

Result<> Database::Execute(std::string_view sql, FailureKind otherwise) {
  Result<sqlite3_stmt*> statement = Prepared(sql, otherwise);
  if (!statement) return statement.Error();
  ResetWhenDone reset(statement.Value());
  if (sqlite3_step(statement.Value()) != SQLITE_DONE) return SqliteFailureAbout(otherwise, sql);
  return {};
}

Failure Database::FailureAbout(FailureKind kind, std::string_view what) const {
  return AboutThisFile(Failure{kind, std::string(what)});
}

Failure Database::SqliteFailureAbout(FailureKind otherwise, std::string_view what) const {
  Failure failure = SqliteFailure(handle_, otherwise);
  failure.detail = std::string(what) + ": " + failure.detail;
  return AboutThisFile(std::move(failure));
}

Failure Database::AboutThisFile(Failure failure) const {
  failure.file = file_;
  failure.detail = file_ + ": " + failure.detail;
  return failure;
}

}  // namespace platform
