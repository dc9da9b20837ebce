#pragma once

#include "platform/database/record_set.h"
#include "platform/database/sql.h"

namespace quorvane {

// Resets ni and duicuo of every record the statement selects, in one transaction committed when
// the record set closes: every record is reset, or none when anything fails, which it says.
platform::Result<> ResetAnswers(platform::RecordSet& records, const platform::Sql& query);

}  // namespace quorvane
