#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/result.h"

namespace platform {

class RecordSet;

// A connection to the practice database file, an SQLite 3 file. It only ever opens a file that
// exists and is readable as a database; it never creates, empties or re-creates one. Record sets
// are bound to it with RecordSet::Attach; when it closes or goes away, it closes them first, so
// that their pending writes are stored.
class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing file read-write. A file that cannot be opened leaves the connection closed,
  // and every record set on it then stays empty; the failure says why, as
  // Database::OpenExisting's. The file has no password.
  Result<> Open(const std::filesystem::path& file, std::string_view password);
  void Close();
  bool IsOpen() const;
  // Why no database is open: the failure of the last Open, or Unreadable when none was tried.
  Failure WhyClosed() const;

  // Whether the open database has a table or view of that name, matched as SQLite matches names
  // in a statement. Fails with NoSuchTable naming it when it has none, as WhyClosed when no
  // database is open, and as SqliteFailure says when the schema cannot be read.
  Result<> CheckTable(std::string_view table) const;
  // Whether the table has each of the fields, under the names its records' fields are read by.
  // Fails as CheckTable does, and with NoSuchField naming the first field it lacks.
  Result<> CheckFields(std::string_view table, std::span<const std::string_view> fields) const;
  // The cause of a statement's failure, for a statement that reads or writes those fields of that
  // table. A BadStatement (SQLite's SQLITE_ERROR, which says no more by its code) becomes
  // NoSuchTable or NoSuchField, naming the table and the field, when the schema shows the table
  // or one of the fields missing, as CheckFields finds them; its detail stays SQLite's. Any other
  // failure, or one where the schema shows nothing missing or cannot be read, comes back as it is.
  Failure CauseInSchema(Failure failure, std::string_view table,
                        std::span<const std::string_view> fields) const;

 private:
  friend class RecordSet;  // binds itself, and reaches the database through it

  std::unique_ptr<Database> database_;
  std::optional<Failure> openFailure_;
  std::vector<RecordSet*> recordSets_;
};

}  // namespace platform
