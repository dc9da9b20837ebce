#pragma once

#include <sqlite3.h>

#include <string_view>

#include "platform/database/database.h"
#include "platform/result.h"

namespace platform {

// The compiled statement of a query: one statement that returns rows and changes nothing, the
// only kind a record set runs. Anything else is a BadStatement. Valid as Database::Prepared's.
Result<sqlite3_stmt*> PrepareQuery(Database& database, std::string_view sql);

}  // namespace platform
