#pragma once

#include <string>

#include "tools/question_bank/bank_model.h"

namespace question_bank {

// A one-paragraph account of what a bank holds: papers, courses, questions and pages.
std::string DescribeBank(const Bank& bank);

}  // namespace question_bank
