#pragma once

#include <string>
#include <string_view>

#include "platform/database/record_set.h"
#include "platform/database/sql.h"
#include "platform/result.h"

namespace quorvane {

// Reading the records a window lists. The caller tells the user when the set cannot be opened on
// them; a field that fails to read after that shows as empty, and is said on standard error alone.

// Opens the set on the statement at its first record; fails when the statement cannot be read.
platform::Result<> OpenForReading(platform::RecordSet& records, const platform::Sql& query);

// The field of the current record into `target`; a field that cannot be read reads as empty.
void ReadForDisplay(platform::RecordSet& records, std::string_view field, std::string& target);

// Closes a set that was only read: it holds nothing to store, so closing it cannot fail.
void CloseAfterReading(platform::RecordSet& records);

}  // namespace quorvane
