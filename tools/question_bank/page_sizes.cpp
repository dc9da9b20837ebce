/*
 * Splits a question count into page sizes drawn from a weighted ticket table, each capped by the
 * questions still left.
 */
#include "tools/question_bank/page_sizes.h"

#include <algorithm>
#include <vector>

namespace question_bank {

int PageSize(int most, RandomSource& random) {
  // Weights 1, 2, 3, 3, 3 for sizes 1 to 5.
  static constexpr int kSizeByTicket[] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
  // The cap lets the last page take the remainder: with 2 left, a drawn 5 becomes 2.
  return std::min(kSizeByTicket[random.Between(0, 11)], std::min(most, 5));
}

std::vector<int> PageSizes(int total, RandomSource& random) {
  std::vector<int> sizes;
  int left = total;
  while (left > 0) {
    int size = PageSize(left, random);
    // Because no size exceeds `left`, the sizes sum exactly to `total`.
    if (sizes.empty() && size < 2 && left >= 2) size = 2;
    sizes.push_back(size);
    left -= size;
  }
  return sizes;
}

}  // namespace question_bank
