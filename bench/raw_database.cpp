/*
 * Runs statements straight on SQLite for the raw side of each figure. RawDatabase owns the
 * connection and every statement it prepares, and finalizes them before closing. ReadRows steps
 * one prepared statement and copies the chosen columns into a single reused text. ColumnOf and
 * Bind are the lookup and binding steps the raw figures share.
 */
#include "bench/raw_database.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace database_bench {

RawDatabase::RawDatabase(const std::filesystem::path& file) {
  // Without SQLITE_OPEN_CREATE, a missing file fails here instead of becoming a new empty
  // database.
  if (sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot open " + file.string());
  }
  // A locked database is waited on for up to 5000 ms before a step fails as busy.
  sqlite3_busy_timeout(database_, 5000);
  Execute("PRAGMA synchronous = FULL");
}

RawDatabase::~RawDatabase() {
  // Statements are finalized first because sqlite3_close refuses to close a connection that still
  // has statements.
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(database_);
}

sqlite3_stmt* RawDatabase::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database_));
  }
  // Each call keeps one more statement until the destructor, even for a text prepared before.
  statements_.push_back(statement);
  return statement;
}

void RawDatabase::Execute(const char* sql) {
  if (sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database_));
  }
}

int RawDatabase::ReadRows(sqlite3_stmt* statement, std::initializer_list<const char*> fields,
                          bool firstOnly) {
  std::vector<int> columns;
  // Columns are looked up before the first step, so a missing field throws before any row is read.
  for (const char* field : fields) columns.push_back(ColumnOf(statement, field));
  int rows = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    ++rows;
    for (const int column : columns) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // Each field overwrites value_, so only the last field of the last row is kept, and a NULL
      // becomes an empty text.
      value_.assign(text ? text : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    if (firstOnly) break;
  }
  // The reset lets the same statement run again on the next call.
  sqlite3_reset(statement);
  return rows;
}

int ColumnOf(sqlite3_stmt* statement, const char* field) {
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (std::strcmp(sqlite3_column_name(statement, column), field) == 0) return column;
  }
  throw std::runtime_error(std::string("no field ") + field);
}

void Bind(sqlite3_stmt* statement, int parameter, const std::string& text) {
  sqlite3_bind_text(statement, parameter, text.c_str(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

}  // namespace database_bench
