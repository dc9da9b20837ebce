#pragma once

#include <string>

#include "platform/database/record_set.h"

namespace quorvane {

// Resets ni and duicuo of every record the statement selects. The writes are committed in one
// transaction when the record set closes.
void ResetAnswers(platform::RecordSet& records, const std::string& sql);

}  // namespace quorvane
