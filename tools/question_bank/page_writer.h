#pragma once

#include <filesystem>
#include <string>

#include "tools/question_bank/bank_model.h"

namespace question_bank {

// Writes every page of the bank as MHTML below `bankDir` (the 试题库 folder): a folder per paper
// and course holding "<page id>.mht" and "<page id>a.mht" for each of its pages, and dg.mht.
// Pages are rewritten on every run. Returns false, with `error` set, when a file cannot be written.
bool WritePages(const Bank& bank, const std::filesystem::path& bankDir, std::string& error);

}  // namespace question_bank
