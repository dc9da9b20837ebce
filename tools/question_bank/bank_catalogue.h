#pragma once

#include <vector>

#include "tools/question_bank/course_planner.h"
#include "tools/question_bank/paper_planner.h"

namespace question_bank {

// The papers and courses of the sample bank: names, folders and the seeds that make every build
// lay them out the same way.
std::vector<PaperSpec> RealPaperSpecs();
std::vector<PaperSpec> MockPaperSpecs();
std::vector<CategorySpec> CategorySpecs();

}  // namespace question_bank
