#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace database_bench {

// The yardstick: the same statements on raw SQLite, as a careful hand-written program would run
// them. The connection is opened as the program opens its own (read-write, the same busy wait,
// synchronous = FULL, so that a commit is on disk when it returns); each statement is compiled
// once and kept until the connection closes.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file);
  ~RawDatabase();
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  sqlite3_stmt* Prepare(const std::string& sql);
  void Execute(const char* sql);

  // Steps through the rows (only the first when asked) and reads the named fields of each into a
  // text, as a window reads them into its field value; returns the number of rows read, which is
  // how a count of the window's statement is taken.
  int ReadRows(sqlite3_stmt* statement, std::initializer_list<const char*> fields,
               bool firstOnly = false);

  const std::string& Value() const { return value_; }  // the text read last

 private:
  sqlite3* database_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
  std::string value_;
};

// The column of a statement's result that holds the field.
int ColumnOf(sqlite3_stmt* statement, const char* field);

// Binds a text for the statement's next run.
void Bind(sqlite3_stmt* statement, int parameter, const std::string& text);

}  // namespace database_bench
