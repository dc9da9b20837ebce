#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "platform/result.h"

namespace platform {

// The number of records a read-only query gives, counted by SQLite without reading them. Fails as
// Fetch does.
Result<int> CountRecords(Database& database, std::string_view sql);

}  // namespace platform
