#pragma once

#include <vector>

#include "tools/question_bank/random_source.h"

namespace question_bank {

// The question counts of consecutive pages holding `total` questions: each from 1 to 5, larger
// pages more often, and the first page at least 2 when `total` allows. A first page of one
// question would leave page 2 without a way back, since the back step needs a page id above 2.
std::vector<int> PageSizes(int total, RandomSource& random);

// One page size from 1 to `most` (at most 5), larger sizes more often.
int PageSize(int most, RandomSource& random);

}  // namespace question_bank
