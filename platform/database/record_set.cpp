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
  unfetched_ = std::string(sql);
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
  if (!unfetched_) return static_cast<int>(records_.records.size());
  if (!count_) {
    Result<int> counted = connection_ != nullptr && connection_->IsOpen()
                              ? CountRecords(*connection_->database_, *unfetched_)
                              : Result<int>(0);
    count_ = counted ? counted.Value() : 0;
  }
  return *count_;
}

void RecordSet::ReadField(std::string_view field, std::string& target) {
  const std::size_t index = FieldIndex(field);
  if (!HasCurrentRecord() || index == records_.fields.size()) {
    target.clear();
    return;
  }
  records_.values.ReadText(records_.records[current_].firstValue + index, target);
}

void RecordSet::WriteField(std::string_view field, std::string_view text) {
  const std::size_t index = FieldIndex(field);
  if (!HasCurrentRecord() || index == records_.fields.size()) return;
  records_.values.Replace(records_.records[current_].firstValue + index, text);
  writer_.Write(records_, current_, index);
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
  unfetched_.reset();
  count_.reset();
  records_ = {};
  current_ = 0;
}

// A query that cannot run leaves the set empty.
FetchedRecords& RecordSet::Records() {
  if (unfetched_) {
    if (connection_ != nullptr && connection_->IsOpen()) {
      Result<FetchedRecords> fetched = Fetch(*connection_->database_, *unfetched_);
      if (fetched) records_ = std::move(fetched.Value());
    }
    unfetched_.reset();
    count_.reset();
  }
  return records_;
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
