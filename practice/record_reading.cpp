#include "practice/record_reading.h"

#include <string>
#include <string_view>

#include "practice/failure_report.h"

namespace quorvane {

platform::Result<> OpenForReading(platform::RecordSet& records, const platform::Sql& query) {
  records.Open(query, 1);
  return records.MoveFirst();
}

void ReadForDisplay(platform::RecordSet& records, std::string_view field, std::string& target) {
  if (platform::Result<> read = records.ReadField(field, target); !read) {
    LogFailure("reading a field", read.Error());
  }
}

// Close fails only with writes it could not store, and a set only read holds none.
void CloseAfterReading(platform::RecordSet& records) { static_cast<void>(records.Close()); }

}  // namespace quorvane
