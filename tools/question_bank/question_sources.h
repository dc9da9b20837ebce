#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/bank_model.h"
#include "tools/question_bank/computed_question.h"
#include "tools/question_bank/random_source.h"

namespace question_bank {

// The hand-written morning questions, handed out so that papers share as few as possible: the
// least used question of an area comes first, and a paper never gets the same question twice.
class HandWrittenPool {
 public:
  // The order inside each area is shuffled once with `seed`, so that questions written next to
  // each other (often on one sub-topic) spread over the papers.
  HandWrittenPool(const std::vector<MorningQuestion>& questions, uint32_t seed);

  // Up to `count` questions of `area` whose indices are not in `chosen`; adds their indices.
  std::vector<MorningQuestion> Take(std::string_view area, int count, std::set<int>& chosen);

  // The same over every area.
  std::vector<MorningQuestion> TakeAny(int count, std::set<int>& chosen);

  // Every question of the area, in the pool's order.
  std::vector<MorningQuestion> AllOf(std::string_view area) const;

 private:
  std::vector<MorningQuestion> TakeFrom(const std::vector<int>& indices, int count,
                                        std::set<int>& chosen);

  const std::vector<MorningQuestion>& questions_;
  std::vector<int> order_;  // indices into questions_, shuffled
  std::vector<int> uses_;   // per index
};

// Makes computed questions: the kinds of an area take turns, a stem already in the paper (or in
// another paper) is avoided while the parameters allow, and the correct letters are dealt evenly
// over A to D.
class ComputedSource {
 public:
  explicit ComputedSource(uint32_t seed);

  bool HasKinds(std::string_view area) const;

  // A question of `area` (of any area when it has no kinds) whose stem is not yet in `stems` nor,
  // while the parameters allow, in `elsewhere` (the other papers); its stem is added to `stems`.
  MorningQuestion Make(std::string_view area, std::set<std::string>& stems,
                       const std::set<std::string>& elsewhere = {});

 private:
  char NextKey();

  RandomSource random_;
  std::vector<ComputedKind> kinds_;
  std::map<std::string, size_t, std::less<>> turns_;  // per area, whose kind is next
  std::vector<char> keys_;
};

}  // namespace question_bank
