#pragma once

#include <filesystem>
#include <memory>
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

  // Opens an existing file read-write. A missing, unreadable or non-database file leaves the
  // connection closed, says why, and every record set on it then stays empty. The file has no
  // password.
  Result<> Open(const std::filesystem::path& file, std::string_view password);
  void Close();
  bool IsOpen() const;

 private:
  friend class RecordSet;  // binds itself, and reaches the database through it

  std::unique_ptr<Database> database_;
  std::vector<RecordSet*> recordSets_;
};

}  // namespace platform
