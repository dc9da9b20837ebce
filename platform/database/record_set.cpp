#include "platform/database/record_set.h"

#include <algorithm>

#include "platform/database/connection.h"
#include "platform/database/record_count.h"

namespace platform {

RecordSet::~RecordSet() {
  Close();
  Detach();
}

void RecordSet::Attach(Connection& connection) {
  Close();
  Detach();
  connection_ = &connection;
  connection.recordSets_.push_back(this);
}

void RecordSet::Open(std::string_view sql, int /*mode*/) {
  Close();
  sql_ = sql;
}

void RecordSet::MoveFirst() {
  if (!Records().records.empty()) current_ = 0;
}

void RecordSet::MoveNext() {
  if (HasCurrentRecord()) ++current_;
}

void RecordSet::MoveLast() {
  if (!Records().records.empty()) current_ = records_.records.size() - 1;
}

int RecordSet::AtEnd() { return HasCurrentRecord() ? 0 : 1; }

// A query that cannot run has no records to count.
int RecordSet::RecordCount() {
  if (fetched_) return static_cast<int>(records_.records.size());
  if (!count_) {
    Result<int> counted = CanRun() ? CountRecords(*connection_->database_, sql_) : Result<int>(0);
    count_ = counted ? counted.Value() : 0;
  }
  return *count_;
}

void RecordSet::ReadField(std::string_view field, std::string& target) {
  const std::size_t index = FieldIndex(field);
  const std::optional<std::size_t> values =
      index < records_.fields.size() ? CurrentValues() : std::nullopt;
  if (!values) {
    target.clear();
    return;
  }
  records_.values.ReadText(*values + index, target);
}

// The write is shown in the record's values, when it has them; the writer keeps it for the
// values read later, and to store.
void RecordSet::WriteField(std::string_view field, std::string_view text) {
  const std::size_t index = FieldIndex(field);
  if (!HasCurrentRecord() || index == records_.fields.size()) return;
  const std::size_t firstValue = records_.records[current_].firstValue;
  if (firstValue != FetchedRecord::kNoValues) records_.values.Replace(firstValue + index, text);
  writer_.Write(current_, index, text);
}

Result<> RecordSet::Update() {
  if (!writer_.HasWrites()) return {};
  // Writes are only made to fetched records, and a connection closes its sets before it closes.
  return writer_.Commit(*connection_->database_, records_);
}

// Writes that could not be stored are dropped with their records; callers that write store them
// with Update first and learn the outcome there.
void RecordSet::Close() {
  static_cast<void>(Update());
  sql_.clear();
  fetched_ = false;
  count_.reset();
  missingValuesRead_ = false;
  records_.Clear();
  current_ = 0;
}

bool RecordSet::CanRun() const { return connection_ != nullptr && connection_->IsOpen(); }

// A query that cannot run leaves the set empty.
FetchedRecords& RecordSet::Records() {
  if (!fetched_) {
    fetched_ = true;
    if (CanRun()) static_cast<void>(Fetch(*connection_->database_, sql_, records_));
  }
  return records_;
}

// Values missing are read once for all records that lack them, and show the writes made to them.
// A record gone since, or whose values cannot be read, has none: its fields read as empty.
std::optional<std::size_t> RecordSet::CurrentValues() {
  if (!HasCurrentRecord()) return std::nullopt;
  if (records_.records[current_].firstValue == FetchedRecord::kNoValues && !missingValuesRead_) {
    missingValuesRead_ = true;
    static_cast<void>(ReadMissingValues(*connection_->database_, sql_, records_));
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
