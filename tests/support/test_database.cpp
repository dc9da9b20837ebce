/*
 * Implements the test database helper over the SQLite C API: the connection is owned by a
 * unique_ptr that closes it, and each prepared statement is finalized when its Statement goes out
 * of scope. Execute and Rows both go through PrepareFirst, which moves a view past one statement
 * at a time, and Run, which steps to the end and collects every column as text. Every failure ends
 * in Fail, which throws with the file name and SQLite's latest message for this connection.
 */
#include "test_database.h"

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {
namespace {

// Passed to sqlite3_busy_timeout: how long a locked file is retried before a step fails with
// SQLITE_BUSY.
constexpr int kBusyWaitMilliseconds = 5000;

// A statement as an error message shows it: a script that fails to prepare is shown from the
// failing statement on, cut short.
std::string Shown(std::string_view sql) {
  constexpr std::size_t kShownLength = 200;
  return sql.size() <= kShownLength ? std::string(sql)
                                    : std::string(sql.substr(0, kShownLength)) + "...";
}

}  // namespace

void TestDatabase::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void TestDatabase::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

TestDatabase::TestDatabase(const std::filesystem::path& file)
    : TestDatabase(file, SQLITE_OPEN_READWRITE) {}

// SQLite can create the file but not the folders it lies in, so those are made first.
TestDatabase TestDatabase::Create(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  return TestDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

TestDatabase::TestDatabase(const std::filesystem::path& file, int flags) : file_(file) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
  database_.reset(opened);  // SQLite hands out a connection to close even when it cannot open
  // The connection is kept before this check so that Fail can read its error message, and it is
  // still closed when the throw unwinds.
  if (result != SQLITE_OK) Fail("cannot open");
  sqlite3_busy_timeout(database_.get(), kBusyWaitMilliseconds);
}

void TestDatabase::Execute(std::string_view sql) {
  while (!sql.empty()) {
    // PrepareFirst has already moved `sql` past what it read, so a null statement for trailing
    // spaces or comments is skipped and the loop still ends.
    const Statement statement = PrepareFirst(sql);
    if (statement) Run(statement.get());
  }
}

std::vector<TestDatabase::Row> TestDatabase::Rows(std::string_view statement,
                                                  const std::vector<std::string>& parameters) {
  std::string_view rest = statement;
  const Statement prepared = PrepareFirst(rest);
  // Anything but whitespace after the first statement is refused, so a second statement is never
  // left unrun without notice.
  if (!prepared || rest.find_first_not_of(" \t\r\n") != std::string_view::npos) {
    throw std::runtime_error(file_.string() + ": not one statement: " + Shown(statement));
  }
  const int wanted = sqlite3_bind_parameter_count(prepared.get());
  if (wanted != static_cast<int>(parameters.size())) {
    throw std::runtime_error(file_.string() + ": " + std::string(statement) + " takes " +
                             std::to_string(wanted) + " parameters, not " +
                             std::to_string(parameters.size()));
  }
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    const std::string& text = parameters[index];
    // Parameters are numbered from 1; SQLITE_TRANSIENT makes SQLite copy the text, so the strings
    // need not outlive the statement.
    if (sqlite3_bind_text(prepared.get(), static_cast<int>(index + 1), text.data(),
                          static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
      Fail("cannot bind " + text + " in " + std::string(statement));
    }
  }
  return Run(prepared.get());
}

std::string TestDatabase::Value(std::string_view statement,
                                const std::vector<std::string>& parameters) {
  const std::vector<Row> rows = Rows(statement, parameters);
  return rows.empty() ? std::string() : rows.front().front();
}

TestDatabase::Statement TestDatabase::PrepareFirst(std::string_view& sql) {
  sqlite3_stmt* prepared = nullptr;
  const char* rest = nullptr;
  // The length is passed, so the view needs no terminating zero; `rest` is set to just past the
  // statement that was prepared.
  const int result = sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()),
                                        &prepared, &rest);
  Statement statement(prepared);
  if (result != SQLITE_OK) Fail("cannot prepare " + Shown(sql));
  // For "SELECT 1; SELECT 2" the view is moved on to " SELECT 2".
  sql.remove_prefix(rest - sql.data());
  return statement;
}

std::vector<TestDatabase::Row> TestDatabase::Run(sqlite3_stmt* statement) {
  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    // Each value is read as text; a NULL gives a null pointer and is stored as "".
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const unsigned char* text = sqlite3_column_text(statement, column);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  // Any end other than SQLITE_DONE, including SQLITE_BUSY after the wait, throws, and the rows
  // read so far are dropped.
  if (result != SQLITE_DONE) Fail("cannot run " + std::string(sqlite3_sql(statement)));
  return rows;
}

void TestDatabase::Fail(const std::string& what) const {
  throw std::runtime_error(file_.string() + ": " + what + ": " + sqlite3_errmsg(database_.get()));
}

std::string QuotedName(std::string_view name) {
  std::string quoted = "\"";
  // For example, a"b becomes "a""b".
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace quorvane
