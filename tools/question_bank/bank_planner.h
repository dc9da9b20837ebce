#pragma once

#include "tools/question_bank/bank_model.h"

namespace question_bank {

// Lays out the whole bank: the real and mock papers, the categories and their courses. The
// content must hold at least one case study, since every paper's afternoon half needs one.
Bank PlanBank(const Content& content);

}  // namespace question_bank
