#include "platform/database/database.h"

namespace platform {
namespace {

// Two windows hold connections to the file at once; a write of one waits this long for a
// moment's read of the other instead of failing.
constexpr int kBusyTimeoutMilliseconds = 5000;

// Statement texts carry their values, so the kept statements are bounded; a window uses a few
// dozen at most.
constexpr std::size_t kMaxKeptStatements = 500;

// A non-database or truncated file fails here, before anything could touch it.
bool Readable(Database& database) {
  sqlite3_stmt* statement = database.Prepared("SELECT count(*) FROM sqlite_master");
  const bool readable = statement != nullptr && sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_reset(statement);
  return readable;
}

}  // namespace

std::unique_ptr<Database> Database::OpenExisting(const std::filesystem::path& file) {
  // SQLite takes the empty name for a new temporary database.
  if (file.empty()) return nullptr;
  sqlite3* handle = nullptr;
  // Read-write without SQLITE_OPEN_CREATE: a missing file stays missing. Only the GUI thread
  // uses a connection, so SQLite need not lock each call.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    return nullptr;
  }
  std::unique_ptr<Database> database(new Database(handle));
  sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
  // A double-quoted name is then always a name, never a text: a quoted field that does not
  // exist makes the statement fail instead of comparing with its own name.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  // Every committed answer is on disk when the commit returns.
  if (!Readable(*database) || !database->Execute("PRAGMA synchronous = FULL")) return nullptr;
  return database;
}

Database::~Database() {
  statements_.clear();  // statements must be finalized before their database closes
  sqlite3_close(handle_);
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
  const auto kept = statements_.find(sql);
  if (kept != statements_.end()) return kept->second.get();
  StatementHandle statement = PrepareOne(handle_, sql);
  if (statement == nullptr) return nullptr;
  if (statements_.size() >= kMaxKeptStatements) statements_.clear();
  return statements_.emplace(std::string(sql), std::move(statement)).first->second.get();
}

bool Database::Execute(std::string_view sql) {
  sqlite3_stmt* statement = Prepared(sql);
  if (statement == nullptr) return false;
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

}  // namespace platform
