#include "platform/database/record_set.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/connection.h"
#include "platform/database/record_count.h"

namespace platform {

// A set that goes away stores what it still holds, as Close; the windows store their writes
// before, where they can tell the user.
RecordSet::~RecordSet() {
  static_cast<void>(Close());
  Detach();
}

// The windows attach a set before they query it, with nothing written to it.
void RecordSet::Attach(Connection& connection) {
  static_cast<void>(Close());
  Detach();
  connection_ = &connection;
  connection.recordSets_.push_back(this);
}

// The callers that write store with Update or Close before their next query and learn the outcome
// there; a set only read has nothing to store.
void RecordSet::Open(const Sql& query, int /*mode*/) {
  static_cast<void>(Close());
  query_ = query;
}

Result<> RecordSet::MoveFirst() {
  if (!Records().records.empty()) current_ = 0;
  if (fetchFailure_) return *fetchFailure_;
  return {};
}

void RecordSet::MoveNext() {
  if (HasCurrentRecord()) ++current_;
}

void RecordSet::MoveLast() {
  if (!Records().records.empty()) current_ = records_.records.size() - 1;
}

int RecordSet::AtEnd() { return HasCurrentRecord() ? 0 : 1; }

// A count that fails is tried again when asked again.
Result<int> RecordSet::RecordCount() {
  if (fetched_ || query_.Text().empty()) {
    Records();
    if (fetchFailure_) return *fetchFailure_;
    return static_cast<int>(records_.records.size());
  }
  if (!count_) {
    Result<int> counted =
        CanRun() ? CountRecords(*connection_->database_, query_.Text()) : NoDatabase();
    if (!counted) return QueryFailure(counted.Error());
    count_ = counted.Value();
  }
  return *count_;
}

// A record gone since the set read it has no values: its fields read as empty. A closed set, or
// one whose statement could not be built, has no query and no records.
Result<> RecordSet::ReadField(std::string_view field, std::string& target) {
  target.clear();
  if (query_.Text().empty()) return {};  // no query, no records
  const std::size_t index = FieldIndex(field);
  if (fetchFailure_) return *fetchFailure_;
  if (index == records_.fields.size()) return NoSuchField(field);
  const std::optional<std::size_t> values = CurrentValues();
  if (values) {
    records_.values.ReadText(*values + index, target);
    return {};
  }
  if (valuesFailure_ && HasCurrentRecord()) return *valuesFailure_;
  return {};
}

// The write is shown in the record's values, when it has them; the writer keeps it for the
// values read later, and to store.
Result<> RecordSet::WriteField(std::string_view field, std::string_view text) {
  if (writeFailure_) return *writeFailure_;
  const std::size_t index = FieldIndex(field);
  if (fetchFailure_) return FailWrites(*fetchFailure_);
  if (!HasCurrentRecord()) {
    return FailWrites(AboutThisQuery(Failure{FailureKind::Unaddressable, "no record to write"}));
  }
  if (index == records_.fields.size()) return FailWrites(NoSuchField(field));
  const std::size_t firstValue = records_.records[current_].firstValue;
  if (firstValue != FetchedRecord::kNoValues) records_.values.Replace(firstValue + index, text);
  writer_.Write(current_, index, text);
  return {};
}

Result<> RecordSet::Update() {
  if (writeFailure_) {
    Failure failure = std::move(*writeFailure_);
    writeFailure_.reset();
    return failure;
  }
  if (!writer_.HasWrites()) return {};
  // Taken before the writes are forgotten, for the schema to be asked about should they fail.
  const std::vector<std::string_view> columns = writer_.ColumnsWritten(records_);
  // Writes are only made to fetched records, and a connection closes its sets before it closes.
  Result<> stored = writer_.Commit(*connection_->database_, records_);
  if (!stored) return WriteFailure(stored.Error(), columns);
  return stored;
}

Result<> RecordSet::Close() {
  Result<> stored = Update();
  query_ = Sql();
  fetched_ = false;
  fetchFailure_.reset();
  count_.reset();
  missingValuesRead_ = false;
  valuesFailure_.reset();
  records_.Clear();
  current_ = 0;
  return stored;
}

bool RecordSet::CanRun() const { return connection_ != nullptr && connection_->IsOpen(); }

// A query that cannot run leaves the set empty; a closed set has no query, and no records.
FetchedRecords& RecordSet::Records() {
  if (!fetched_) {
    fetched_ = true;
    if (query_.Text().empty()) return records_;
    Result<> fetched =
        CanRun() ? Fetch(*connection_->database_, query_.Text(), records_) : NoDatabase();
    if (!fetched) fetchFailure_ = QueryFailure(fetched.Error());
  }
  return records_;
}

Failure RecordSet::NoSuchField(std::string_view field) const {
  return AboutThisQuery(Failure{.kind = FailureKind::NoSuchField,
                                .detail = "no field " + std::string(field) + " in " + query_.Text(),
                                .field = std::string(field)});
}

// The failures made here name no file, nor a table; the queries read one table each.
Failure RecordSet::AboutThisQuery(Failure failure) const {
  if (failure.file.empty() && CanRun()) {
    failure = connection_->database_->AboutThisFile(std::move(failure));
  }
  const bool aboutATable =
      failure.kind == FailureKind::NoSuchField || failure.kind == FailureKind::Unaddressable;
  if (aboutATable && failure.table.empty()) failure.table = query_.Table();
  return failure;
}

// A query taken as written names no table the schema could be asked about.
Failure RecordSet::QueryFailure(Failure failure) const {
  failure = AboutThisQuery(std::move(failure));
  if (query_.Table().empty() || !CanRun()) return failure;
  const std::vector<std::string_view> fields(query_.Fields().begin(), query_.Fields().end());
  return connection_->CauseInSchema(std::move(failure), query_.Table(), fields);
}

// The writes go to the table the records come from, by the name the schema gives it, which the
// query may spell in another case.
Failure RecordSet::WriteFailure(Failure failure, std::span<const std::string_view> columns) const {
  failure = AboutThisQuery(std::move(failure));
  if (!records_.target || !CanRun()) return failure;
  return connection_->CauseInSchema(std::move(failure), records_.target.Value().table, columns);
}

Failure RecordSet::NoDatabase() const {
  return connection_ != nullptr ? connection_->WhyClosed()
                                : Failure{FailureKind::Unreadable, "no database is attached"};
}

Result<> RecordSet::FailWrites(Failure failure) {
  writer_.Forget();
  writeFailure_ = failure;
  return failure;
}

// Values missing are read once for all records that lack them, and show the writes made to them.
// A record gone since, or whose values cannot be read, has none.
std::optional<std::size_t> RecordSet::CurrentValues() {
  if (!HasCurrentRecord()) return std::nullopt;
  if (records_.records[current_].firstValue == FetchedRecord::kNoValues && !missingValuesRead_) {
    missingValuesRead_ = true;
    Result<> read = ReadMissingValues(*connection_->database_, query_.Text(), records_);
    if (!read) valuesFailure_ = QueryFailure(read.Error());
    writer_.ShowIn(records_);
  }
  const std::size_t firstValue = records_.records[current_].firstValue;
  if (firstValue == FetchedRecord::kNoValues) return std::nullopt;
  return firstValue;
}

bool RecordSet::HasCurrentRecord() { return current_ < Records().records.size(); }

// The index of the field, or the field count when there is no such field.
std::size_t RecordSet::FieldIndex(std::string_view field) {
  const std::vector<std::string>& fields = Records().fields;
  return static_cast<std::size_t>(std::ranges::find(fields, field) - fields.begin());
}

void RecordSet::Detach() {
  if (connection_ == nullptr) return;
  std::erase(connection_->recordSets_, this);
  connection_ = nullptr;
}

}  // namespace platform
