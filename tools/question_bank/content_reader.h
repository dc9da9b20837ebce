#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/question_bank/bank_model.h"

namespace question_bank {

// Reads the content folder: morning/*.txt, afternoon/*.txt, syllabus.txt and the figures they name.
// A block that breaks the format is left out and reported in `warnings` with its file and line, so
// one faulty block never stops the bank from being built.
Content ReadContent(const std::filesystem::path& dir, std::vector<std::string>& warnings);

}  // namespace question_bank
