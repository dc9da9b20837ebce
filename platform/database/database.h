#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database/statement.h"
#include "platform/result.h"

namespace platform {

// An open SQLite database file with its compiled statements kept by their text, so that a
// statement that runs again (the same question, the same count) is not compiled again.
class Database {
 public:
  // Opens a file that exists and reads as a database, read-write. Fails with Missing when there is
  // no file, NotADatabase when it is empty or holds no database, Damaged when the pages it reads to
  // open (its first page, its schema) are damaged or cut off, Busy when another program holds it
  // locked, and Unreadable when it cannot be read (a folder, permissions, I/O). Never creates,
  // repairs or changes the file.
  static Result<std::unique_ptr<Database>> OpenExisting(const std::filesystem::path& file);
  // How long the files opened from now on wait for a lock another connection holds before an
  // operation fails as Busy; five seconds unless set. Tests of a locked file set it short.
  static void SetLockWait(std::chrono::milliseconds wait);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Handle() const { return handle_; }
  const std::string& File() const { return file_; }

  // The compiled statement of exactly one statement's text, ready to bind and step (failures as
  // PrepareOne's, about this file). It stays valid until the next Prepared or Execute; the caller
  // resets it when done, so that it holds no lock.
  Result<sqlite3_stmt*> Prepared(std::string_view sql,
                                 FailureKind otherwise = FailureKind::Unreadable);

  // Runs one statement that returns no rows; fails as SqliteFailure says, with the given kind for
  // causes of no kind of their own.
  Result<> Execute(std::string_view sql, FailureKind otherwise);

  // Three ways to a failure about this file, which names the file and leads its detail with it:
  // A failure of the kind given, the program's own finding: "<file>: <what>".
  Failure FailureAbout(FailureKind kind, std::string_view what) const;
  // The failure SQLite's last error on this file names, its kind from SQLite's result code
  // (SqliteFailure, `otherwise` for codes of no kind of their own):
  // "<file>: <what>: <SQLite's message>".
  Failure SqliteFailureAbout(FailureKind otherwise, std::string_view what) const;
  // Returns the failure given, made elsewhere, as about this file: of the same kind, naming this
  // file, its detail led by "<file>: ".
  Failure AboutThisFile(Failure failure) const;

 private:
  Database(sqlite3* handle, std::string file) : handle_(handle), file_(std::move(file)) {}

  sqlite3* handle_;
  std::string file_;  // for failure details
  std::map<std::string, StatementHandle, std::less<>> statements_;
};

}  // namespace platform
