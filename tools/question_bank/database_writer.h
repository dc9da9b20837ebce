#pragma once

#include <filesystem>
#include <string>

#include "tools/question_bank/bank_model.h"

namespace question_bank {

// Writes a fresh practice database for the bank at `file`: the tables biao, mbiao and ztml, one
// question table per paper and course with every field as TEXT and the rows in ascending
// question order, every answer unanswered. The database is built in a temporary file beside
// `file` and then renamed over it, so an interrupted run never leaves a partial database behind.
// Returns false, with `error` set, when it cannot be written.
bool WriteDatabase(const Bank& bank, const std::filesystem::path& file, std::string& error);

// A fingerprint of what the database holds for the bank (tables, numbers, pages, answers and
// catalogue). It is stored in the database's table bank_layout, so that a later run can tell
// whether the kept database still matches the pages it writes.
std::string LayoutFingerprint(const Bank& bank);

// The fingerprint stored in an existing database, or empty when it has none or cannot be read.
// Opens the file read-only and changes nothing.
std::string StoredFingerprint(const std::filesystem::path& file);

}  // namespace question_bank
