#include "platform/database/record_writer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database/sql.h"

namespace platform {
namespace {

// Keeps each statement's parameter list well below SQLite's limit.
constexpr std::size_t kMaxRecordsPerStatement = 100;

// The fields a record was given and their texts, by index into the fetched fields.
using FieldTexts = std::vector<std::pair<std::size_t, std::string>>;
using WrittenTexts = std::vector<std::pair<std::size_t, std::string_view>>;

// Orders FieldTexts, and finds one by the WrittenTexts of a record without copying them.
struct TextsOrder {
  using is_transparent = void;
  template <class Left, class Right>
  bool operator()(const Left& left, const Right& right) const {
    return std::ranges::lexicographical_compare(left, right, [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first
                                : std::string_view(a.second) < std::string_view(b.second);
    });
  }
};

// UPDATE "schema"."table" SET "a" = ?1, "b" = ?2 WHERE _rowid_ IN (?3, ?4, ...)
std::optional<std::string> UpdateStatement(const WriteTarget& target, const FieldTexts& texts,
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
  sql += " WHERE " + target.rowIdName + " IN (";
  for (std::size_t record = 0; record < recordCount; ++record) {
    if (record > 0) sql += ", ";
    sql += "?" + std::to_string(++parameter);
  }
  sql += ")";
  return sql;
}

// Stores the texts into the records of those rowids; every one of them must change, and only
// they, or nothing is stored.
Result<> StoreTexts(Database& database, const WriteTarget& target, const FieldTexts& texts,
                    std::span<const sqlite3_int64> rowIds) {
  const std::optional<std::string> sql = UpdateStatement(target, texts, rowIds.size());
  if (!sql) return Failure{FailureKind::Refused, database.File() + ": unquotable table or column"};
  Result<sqlite3_stmt*> statement = database.Prepared(*sql);
  if (!statement) return Failure{FailureKind::NotStored, statement.Error().detail};
  ResetWhenDone reset(statement.Value());
  int parameter = 0;
  for (const auto& [field, text] : texts) {
    sqlite3_bind_text64(statement.Value(), ++parameter, text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  }
  for (const sqlite3_int64 rowId : rowIds) {
    sqlite3_bind_int64(statement.Value(), ++parameter, rowId);
  }
  if (sqlite3_step(statement.Value()) != SQLITE_DONE) {
    return database.Failed(FailureKind::NotStored, "writing to " + target.table);
  }
  const sqlite3_int64 changed = sqlite3_changes64(database.Handle());
  if (changed != static_cast<sqlite3_int64>(rowIds.size())) {
    return Failure{FailureKind::NotStored, database.File() + ": writing to " + target.table + ": " +
                                               std::to_string(changed) + " of " +
                                               std::to_string(rowIds.size()) +
                                               " records changed; the others are gone"};
  }
  return {};
}

using RecordsByTexts = std::map<FieldTexts, std::vector<sqlite3_int64>, TextsOrder>;

// The rowids of the written records, by the fields written and their texts.
RecordsByTexts GroupByTexts(const FetchedRecords& records, const std::vector<bool>& written) {
  RecordsByTexts recordsByTexts;
  WrittenTexts recordTexts;
  const std::size_t fieldCount = records.fields.size();
  for (std::size_t index = 0; index < records.records.size(); ++index) {
    const FetchedRecord& record = records.records[index];
    recordTexts.clear();
    for (std::size_t field = 0; field < fieldCount; ++field) {
      if (written[index * fieldCount + field]) {
        recordTexts.emplace_back(field, records.values.Written(record.firstValue + field));
      }
    }
    if (recordTexts.empty()) continue;
    auto group = recordsByTexts.find(recordTexts);
    if (group == recordsByTexts.end()) {
      FieldTexts texts(recordTexts.begin(), recordTexts.end());
      group = recordsByTexts.emplace(std::move(texts), std::vector<sqlite3_int64>()).first;
    }
    group->second.push_back(record.rowId);
  }
  return recordsByTexts;
}

}  // namespace

void RecordWriter::Write(const FetchedRecords& records, std::size_t record, std::size_t field) {
  if (written_.empty()) written_.resize(records.records.size() * records.fields.size());
  written_[record * records.fields.size() + field] = true;
}

Result<> RecordWriter::Commit(Database& database, const FetchedRecords& records) {
  if (written_.empty()) return {};
  const std::vector<bool> written = std::move(written_);
  written_.clear();
  if (!records.target) return records.target.Error();
  const WriteTarget& target = records.target.Value();

  const RecordsByTexts recordsByTexts = GroupByTexts(records, written);
  if (Result<> begun = database.Execute("BEGIN IMMEDIATE", FailureKind::NotStored); !begun) {
    return begun;
  }
  Result<> stored;
  for (const auto& [texts, rowIds] : recordsByTexts) {
    for (std::size_t first = 0; stored && first < rowIds.size(); first += kMaxRecordsPerStatement) {
      const std::size_t count = std::min(kMaxRecordsPerStatement, rowIds.size() - first);
      stored = StoreTexts(database, target, texts, std::span(rowIds).subspan(first, count));
    }
  }
  if (stored) stored = database.Execute("COMMIT", FailureKind::NotStored);
  if (!stored) static_cast<void>(database.Execute("ROLLBACK", FailureKind::NotStored));
  return stored;
}

}  // namespace platform
