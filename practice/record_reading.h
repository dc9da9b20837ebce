#pragma once

#include <string>
#include <string_view>

#include "platform/database/record_set.h"

namespace quorvane {

// Reading the fields of the records a window lists. The caller opened the set on them first and
// tells the user when that fails; a field that fails to read after that shows as empty, and is
// said on standard error alone.

// The field of the current record into `target`; a field that cannot be read reads as empty.
void ReadForDisplay(platform::RecordSet& records, std::string_view field, std::string& target);

// Closes a set that was only read: it holds nothing to store, so closing it cannot fail.
void CloseAfterReading(platform::RecordSet& records);

}  // namespace quorvane
