#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/database/statement.h"

namespace platform {

// An open SQLite database file with its compiled statements kept by their text, so that a
// statement that runs again (the same question, the same count) is not compiled again.
class Database {
 public:
  // Opens a file that exists and reads as a database; nothing otherwise. Never creates a file.
  static std::unique_ptr<Database> OpenExisting(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Handle() const { return handle_; }

  // The compiled statement of exactly one statement's text, ready to bind and step; null when
  // the text does not compile. It stays valid until the next Prepared or Execute; the caller
  // resets it when done, so that it holds no lock.
  sqlite3_stmt* Prepared(std::string_view sql);

  // Runs one statement that returns no rows; whether it completed.
  bool Execute(std::string_view sql);

 private:
  explicit Database(sqlite3* handle) : handle_(handle) {}

  sqlite3* handle_;
  std::map<std::string, StatementHandle, std::less<>> statements_;
};

}  // namespace platform
