#pragma once

#include <string>
#include <string_view>

#include "platform/database/record_set.h"
#include "platform/database/sql.h"

namespace quorvane {

// Reading records for what a window shows. A failure here leaves that part of the window empty and
// goes to standard error alone: the window told the user why when it opened the data, and a
// passing failure (the file busy) is tried again at the next read.

// Opens the set on the statement at its first record; false, with the failure said, when the
// statement cannot be read. `what` names the reading on standard error.
bool OpenForReading(platform::RecordSet& records, const platform::Sql& query,
                    std::string_view what);

// The field of the current record into `target`; a field that cannot be read reads as empty.
void ReadForDisplay(platform::RecordSet& records, std::string_view field, std::string& target);

// Closes a set that was only read: it holds nothing to store, so closing it cannot fail.
void CloseAfterReading(platform::RecordSet& records);

}  // namespace quorvane
