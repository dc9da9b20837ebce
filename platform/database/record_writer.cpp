#include "platform/database/record_writer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/database/sql.h"

namespace platform {
namespace {

// Keeps each statement's parameter list well below SQLite's limit.
constexpr std::size_t kMaxRecordsPerStatement = 100;

// UPDATE "schema"."table" SET "a" = ?1, "b" = ?2 WHERE rowid IN (?3, ?4, ...)
std::optional<std::string> UpdateStatement(const WriteTarget& target,
                                           const std::map<std::size_t, std::string>& texts,
                                           std::size_t recordCount) {
  const std::optional<std::string> schema = QuoteIdentifier(target.schema);
  const std::optional<std::string> table = QuoteIdentifier(target.table);
  if (!schema || !table) return std::nullopt;
  std::string sql = "UPDATE " + *schema + "." + *table + " SET ";
  int parameter = 0;
  for (const auto& [field, text] : texts) {
    const std::optional<std::string> column = QuoteIdentifier(target.columns.at(field));
    if (!column) return std::nullopt;
    if (parameter > 0) sql += ", ";
    sql += *column + " = ?" + std::to_string(++parameter);
  }
  sql += " WHERE rowid IN (";
  for (std::size_t record = 0; record < recordCount; ++record) {
    if (record > 0) sql += ", ";
    sql += "?" + std::to_string(++parameter);
  }
  sql += ")";
  return sql;
}

bool StoreTexts(Database& database, const WriteTarget& target,
                const std::map<std::size_t, std::string>& texts,
                std::span<const sqlite3_int64> rowIds) {
  const std::optional<std::string> sql = UpdateStatement(target, texts, rowIds.size());
  if (!sql) return false;
  sqlite3_stmt* statement = database.Prepared(*sql);
  if (statement == nullptr) return false;
  int parameter = 0;
  for (const auto& [field, text] : texts) {
    sqlite3_bind_text64(statement, ++parameter, text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  }
  for (const sqlite3_int64 rowId : rowIds) sqlite3_bind_int64(statement, ++parameter, rowId);
  const bool stored = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return stored;
}

}  // namespace

void RecordWriter::Write(sqlite3_int64 rowId, std::size_t field, std::string_view text) {
  written_[rowId][field] = text;
}

Result<> RecordWriter::Commit(Database& database, const WriteTarget& target) {
  if (written_.empty()) return {};
  std::map<FieldTexts, std::vector<sqlite3_int64>> recordsByTexts;
  for (const auto& [rowId, texts] : written_) recordsByTexts[texts].push_back(rowId);
  written_.clear();

  auto notStored = [&database] {
    return Failure{FailureKind::NotStored, sqlite3_errmsg(database.Handle())};
  };
  if (!database.Execute("BEGIN IMMEDIATE")) return notStored();
  bool stored = true;
  for (const auto& [texts, rowIds] : recordsByTexts) {
    for (std::size_t first = 0; stored && first < rowIds.size(); first += kMaxRecordsPerStatement) {
      const std::size_t count = std::min(kMaxRecordsPerStatement, rowIds.size() - first);
      stored = StoreTexts(database, target, texts, std::span(rowIds).subspan(first, count));
    }
  }
  if (stored && database.Execute("COMMIT")) return {};
  Failure failure = notStored();
  database.Execute("ROLLBACK");
  return failure;
}

}  // namespace platform
