#include "platform/database/record_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/rowid_set.h"
#include "platform/database/sql.h"

namespace platform {
namespace {

// The fields a record was given and their texts, by index into the fetched fields and the texts.
using FieldTexts = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
using RecordsByTexts = std::map<FieldTexts, std::vector<sqlite3_int64>>;

// UPDATE "schema"."table" SET "a" = ?1, "b" = ?2
//   WHERE _rowid_ BETWEEN ?3 AND ?4 AND in_rowid_set(_rowid_, ?5)
std::optional<std::string> UpdateStatement(const WriteTarget& target, const FieldTexts& fields) {
  const std::optional<std::string> schema = QuoteIdentifier(target.schema);
  const std::optional<std::string> table = QuoteIdentifier(target.table);
  if (!schema || !table) return std::nullopt;
  std::string sql = "UPDATE " + *schema + "." + *table + " SET ";
  int parameter = 0;
  for (const auto& [field, text] : fields) {
    const std::optional<std::string> column = QuoteIdentifier(target.columns.at(field));
    if (!column) return std::nullopt;
    if (parameter > 0) sql += ", ";
    sql += *column + " = ?" + std::to_string(++parameter);
  }
  const std::string& rowId = target.rowIdName;
  sql += " WHERE " + rowId + " BETWEEN ?" + std::to_string(parameter + 1) + " AND ?" +
         std::to_string(parameter + 2) + " AND in_rowid_set(" + rowId + ", ?" +
         std::to_string(parameter + 3) + ")";
  return sql;
}

// Stores the texts into the records of those rowids, in ascending order; every one of them must
// change, and only they, or nothing is stored.
Result<> StoreTexts(Database& database, const WriteTarget& target, const FieldTexts& fields,
                    const std::vector<std::string>& texts, std::span<const sqlite3_int64> rowIds) {
  const std::optional<std::string> sql = UpdateStatement(target, fields);
  if (!sql) return database.FailureAbout(FailureKind::Unaddressable, "unquotable table or column");
  Result<sqlite3_stmt*> statement = database.Prepared(*sql, FailureKind::NotStored);
  if (!statement) return statement.Error();
  ResetWhenDone reset(statement.Value());
  int parameter = 0;
  for (const auto& [field, text] : fields) {
    sqlite3_bind_text64(statement.Value(), ++parameter, texts[text].data(), texts[text].size(),
                        SQLITE_STATIC, SQLITE_UTF8);
  }
  sqlite3_bind_int64(statement.Value(), ++parameter, rowIds.front());
  sqlite3_bind_int64(statement.Value(), ++parameter, rowIds.back());
  BindRowIdSet(statement.Value(), ++parameter, rowIds);
  if (sqlite3_step(statement.Value()) != SQLITE_DONE) {
    return database.SqliteFailureAbout(FailureKind::NotStored, "writing to " + target.table);
  }
  const sqlite3_int64 changed = sqlite3_changes64(database.Handle());
  if (changed != static_cast<sqlite3_int64>(rowIds.size())) {
    return database.FailureAbout(FailureKind::ChangedElsewhere,
                                 "writing to " + target.table + ": " + std::to_string(changed) +
                                     " of " + std::to_string(rowIds.size()) +
                                     " records changed; the others are gone");
  }
  return {};
}

// The rowids of the written records, in ascending order, by the fields written and their texts.
// The writes come ordered by record and field, the last write to a field last.
RecordsByTexts GroupByTexts(const FetchedRecords& records, std::span<const FieldWrite> writes) {
  RecordsByTexts recordsByTexts;
  FieldTexts recordTexts;
  for (std::size_t write = 0; write < writes.size();) {
    const std::uint32_t record = writes[write].record;
    recordTexts.clear();
    for (; write < writes.size() && writes[write].record == record; ++write) {
      const bool replaced = write + 1 < writes.size() && writes[write + 1].record == record &&
                            writes[write + 1].field == writes[write].field;
      if (!replaced) recordTexts.emplace_back(writes[write].field, writes[write].text);
    }
    auto group = recordsByTexts.find(recordTexts);
    if (group == recordsByTexts.end())
      group = recordsByTexts.emplace(recordTexts, std::vector<sqlite3_int64>()).first;
    group->second.push_back(records.records[record].rowId);
  }
  return recordsByTexts;
}

}  // namespace

// A clearing loop writes the same text to a field of every record: the text written to that field
// last is tried first.
void RecordWriter::Write(std::size_t record, std::size_t field, std::string_view text) {
  if (field >= lastTextOfField_.size()) lastTextOfField_.resize(field + 1, kNoText);
  std::uint32_t& last = lastTextOfField_[field];
  if (last == kNoText || texts_[last] != text) {
    auto known = textIndex_.find(text);
    if (known == textIndex_.end()) {
      known =
          textIndex_.emplace(std::string(text), static_cast<std::uint32_t>(texts_.size())).first;
      texts_.emplace_back(text);
    }
    last = known->second;
  }
  writes_.push_back({static_cast<std::uint32_t>(record), static_cast<std::uint32_t>(field), last});
}

std::vector<std::string_view> RecordWriter::ColumnsWritten(const FetchedRecords& records) const {
  std::vector<std::string_view> columns;
  if (!records.target) return columns;
  for (std::size_t field = 0; field < lastTextOfField_.size(); ++field) {
    if (lastTextOfField_[field] != kNoText) {
      columns.emplace_back(records.target.Value().columns.at(field));
    }
  }
  return columns;
}

void RecordWriter::ShowIn(FetchedRecords& records) const {
  for (const FieldWrite& write : writes_) {
    const std::size_t firstValue = records.records[write.record].firstValue;
    if (firstValue != FetchedRecord::kNoValues) {
      records.values.Replace(firstValue + write.field, texts_[write.text]);
    }
  }
}

Result<> RecordWriter::Commit(Database& database, const FetchedRecords& records) {
  if (writes_.empty()) return {};
  Result<> stored = Store(database, records);
  Forget();
  return stored;
}

void RecordWriter::Forget() {
  writes_.clear();
  texts_.clear();
  textIndex_.clear();
  lastTextOfField_.clear();
}

Result<> RecordWriter::Store(Database& database, const FetchedRecords& records) {
  if (!records.target) return records.target.Error();
  const WriteTarget& target = records.target.Value();
  const auto recordAndField = [](const FieldWrite& write) {
    return std::pair(write.record, write.field);
  };
  if (!std::ranges::is_sorted(writes_, {}, recordAndField)) {
    std::ranges::stable_sort(writes_, {}, recordAndField);
  }
  const RecordsByTexts recordsByTexts = GroupByTexts(records, writes_);
  if (Result<> begun = database.Execute("BEGIN IMMEDIATE", FailureKind::NotStored); !begun) {
    return begun;
  }
  Result<> stored;
  for (const auto& [fields, rowIds] : recordsByTexts) {
    if (stored) stored = StoreTexts(database, target, fields, texts_, rowIds);
  }
  if (stored) stored = database.Execute("COMMIT", FailureKind::NotStored);
  // The caller hears why the writes failed. A rollback fails where SQLite has rolled the
  // transaction back itself (after a full disk or an I/O error): nothing is written either way.
  if (!stored) static_cast<void>(database.Execute("ROLLBACK", FailureKind::NotStored));
  return stored;
}

}  // namespace platform
