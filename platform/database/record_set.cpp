#include "platform/database/record_set.h"

#include <algorithm>

#include "platform/database/connection.h"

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
  if (connection_ != nullptr && connection_->IsOpen()) {
    records_ = Fetch(*connection_->database_, sql);
  }
}

void RecordSet::MoveFirst() {
  if (!records_.records.empty()) current_ = 0;
}

void RecordSet::MoveNext() {
  if (HasCurrentRecord()) ++current_;
}

void RecordSet::MoveLast() {
  if (!records_.records.empty()) current_ = records_.records.size() - 1;
}

int RecordSet::AtEnd() const { return HasCurrentRecord() ? 0 : 1; }

int RecordSet::RecordCount() const { return static_cast<int>(records_.records.size()); }

void RecordSet::ReadField(std::string_view field, std::string& target) const {
  const std::size_t index = FieldIndex(field);
  if (!HasCurrentRecord() || index == records_.fields.size()) {
    target.clear();
    return;
  }
  target = records_.records[current_].values[index];
}

void RecordSet::WriteField(std::string_view field, std::string_view text) {
  const std::size_t index = FieldIndex(field);
  if (!HasCurrentRecord() || !records_.target || index == records_.fields.size()) return;
  FetchedRecord& record = records_.records[current_];
  record.values[index] = text;
  writer_.Write(record.rowId, index, text);
}

Result<> RecordSet::Update() {
  if (connection_ != nullptr && connection_->IsOpen() && records_.target) {
    return writer_.Commit(*connection_->database_, *records_.target);
  }
  return {};
}

// Writes that could not be stored are dropped with their records; callers that write store them
// with Update first and learn the outcome there.
void RecordSet::Close() {
  static_cast<void>(Update());
  writer_ = {};  // writes that could not be stored go with the records they belong to
  records_ = {};
  current_ = 0;
}

bool RecordSet::HasCurrentRecord() const { return current_ < records_.records.size(); }

// The index of the field, or the field count when there is no such field.
std::size_t RecordSet::FieldIndex(std::string_view field) const {
  const auto found = std::find(records_.fields.begin(), records_.fields.end(), field);
  return static_cast<std::size_t>(found - records_.fields.begin());
}

void RecordSet::Detach() {
  if (connection_ == nullptr) return;
  std::erase(connection_->recordSets_, this);
  connection_ = nullptr;
}

}  // namespace platform
