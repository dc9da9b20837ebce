#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvane {

// A connection of its own to a database file, straight through SQLite, to build test databases,
// arrange what a test needs on disk and read what the program left there. Any SQLite error
// throws std::runtime_error naming the file, the statement and SQLite's message, so that a fixture
// is never quietly other than its statements say.
class TestDatabase {
 public:
  using Row = std::vector<std::string>;

  // Opens an existing file; a lock another connection holds is waited for up to five seconds.
  explicit TestDatabase(const std::filesystem::path& file);

  // Opens the file as above, made empty (with the folders it lies in) when missing.
  static TestDatabase Create(const std::filesystem::path& file);

  // Runs every statement of `sql` in turn, as sqlite3_exec does.
  void Execute(std::string_view sql);

  // The rows of one statement, its parameters bound to the texts in order; each value as text,
  // NULL as "".
  std::vector<Row> Rows(std::string_view statement,
                        const std::vector<std::string>& parameters = {});

  // The first value of the first row of one statement; "" when there is no row.
  std::string Value(std::string_view statement, const std::vector<std::string>& parameters = {});

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  TestDatabase(const std::filesystem::path& file, int flags);

  // The first statement of `sql`, prepared, with `sql` moved on past it; null when `sql` holds
  // only spaces or comments.
  Statement PrepareFirst(std::string_view& sql);

  // Steps the statement to its end.
  std::vector<Row> Run(sqlite3_stmt* statement);

  [[noreturn]] void Fail(const std::string& what) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Close> database_;
};

// A name as a statement quotes it: in double quotes, any double quote inside doubled.
std::string QuotedName(std::string_view name);

}  // namespace quorvane
