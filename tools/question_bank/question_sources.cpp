/*
 * Supplies morning-paper questions from two sources: HandWrittenPool hands out stored questions by
 * area, least used first, and ComputedSource generates parameterised questions from the computed
 * kinds. The pool shuffles its index order once at construction, and its per-question use counters
 * persist across calls, so later papers drawn from the same pool favour questions that earlier
 * papers skipped. Callers pass in a set of chosen indices for the pool, or a set of stems for the
 * computed source, and both are updated in place, so repeated calls with one set never repeat
 * within it. ComputedSource also keeps a turn counter per area and a hand of answer letters
 * between calls.
 */
#include "tools/question_bank/question_sources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"

namespace question_bank {

// questions_ is a reference, so the vector passed in must outlive the pool. order_ starts as
// 0..n-1 and is shuffled with a RandomSource seeded here, so the same seed always gives the same
// order.
HandWrittenPool::HandWrittenPool(const std::vector<MorningQuestion>& questions, uint32_t seed)
    : questions_(questions), uses_(questions.size(), 0) {
  for (int i = 0; i < static_cast<int>(questions.size()); ++i) order_.push_back(i);
  RandomSource random(seed);
  random.Shuffle(order_);
}

std::vector<MorningQuestion> HandWrittenPool::TakeFrom(const std::vector<int>& indices, int count,
                                                       std::set<int>& chosen) {
  std::vector<int> candidates;
  for (int index : indices) {
    if (!chosen.contains(index)) candidates.push_back(index);
  }
  // The sort is stable, so questions with equal use counts keep the shuffled order. For example,
  // candidates [7, 2, 5] with uses 1, 0, 0 become [2, 5, 7].
  std::stable_sort(candidates.begin(), candidates.end(),
                   [this](int a, int b) { return uses_[a] < uses_[b]; });
  // When there are fewer candidates than count, all of them are returned; a count of zero returns
  // nothing.
  if (static_cast<int>(candidates.size()) > count) candidates.resize(count);
  std::vector<MorningQuestion> taken;
  for (int index : candidates) {
    // Recording the index in chosen makes later Take or TakeAny calls with the same set skip it,
    // even when the later call is for a different area.
    chosen.insert(index);
    ++uses_[index];
    taken.push_back(questions_[index]);
  }
  return taken;
}

std::vector<MorningQuestion> HandWrittenPool::Take(std::string_view area, int count,
                                                   std::set<int>& chosen) {
  std::vector<int> indices;
  // Filtering order_ keeps the shuffled order, so within the area the ranking is by uses_ first
  // and then by shuffle position.
  for (int index : order_) {
    if (questions_[index].area == area) indices.push_back(index);
  }
  return TakeFrom(indices, count, chosen);
}

// The whole shuffled order is passed in, so areas are mixed and the least used questions overall
// come first.
std::vector<MorningQuestion> HandWrittenPool::TakeAny(int count, std::set<int>& chosen) {
  return TakeFrom(order_, count, chosen);
}

// Reads only; chosen and uses_ are ignored and stay unchanged.
std::vector<MorningQuestion> HandWrittenPool::AllOf(std::string_view area) const {
  std::vector<MorningQuestion> all;
  for (int index : order_) {
    if (questions_[index].area == area) all.push_back(questions_[index]);
  }
  return all;
}

// The kinds are fetched once; random_ is this source's own generator and is separate from the
// pool's.
ComputedSource::ComputedSource(uint32_t seed) : random_(seed), kinds_(AllComputedKinds()) {}

bool ComputedSource::HasKinds(std::string_view area) const {
  return std::any_of(kinds_.begin(), kinds_.end(),
                     [area](const ComputedKind& kind) { return kind.area == area; });
}

// Deals from a shuffled hand of A to D and refills it only when it is empty. Each run of four
// calls therefore gives each letter exactly once.
char ComputedSource::NextKey() {
  if (keys_.empty()) {
    keys_ = {'A', 'B', 'C', 'D'};
    random_.Shuffle(keys_);
  }
  const char key = keys_.back();
  keys_.pop_back();
  return key;
}

MorningQuestion ComputedSource::Make(std::string_view area, std::set<std::string>& stems,
                                     const std::set<std::string>& elsewhere) {
  std::vector<ComputedKind> candidates;
  for (const ComputedKind& kind : kinds_) {
    // If the area has no kinds, every kind of every area is a candidate. The question then carries
    // the kind's own area, not the one requested.
    if (kind.area == area || !HasKinds(area)) candidates.push_back(kind);
  }
  // Kinds take turns; a kind whose parameters keep repeating a stem gives way to the next one.
  constexpr int kAttemptsPerKind = 20;
  ComputedQuestion computed;
  const ComputedKind* kind = nullptr;
  // operator[] creates the counter at zero on first use. The counter keeps growing across calls
  // and passes, including when a kind gives way, so with two kinds successive questions alternate
  // between them.
  size_t& turn = turns_[std::string(area)];
  // A repeat of a stem used elsewhere is better than one within `stems`.
  for (const bool avoidElsewhere : {true, false}) {
    for (size_t tried = 0; tried < candidates.size(); ++tried) {
      kind = &candidates[turn++ % candidates.size()];
      for (int attempt = 0; attempt < kAttemptsPerKind; ++attempt) {
        // Each attempt draws fresh parameters from the shared random_, so what a call produces
        // depends on every call made before it.
        computed = kind->make(random_);
        const bool used =
            stems.contains(computed.stem) || (avoidElsewhere && elsewhere.contains(computed.stem));
        if (!used) {
          // The stem is recorded only for an accepted question.
          stems.insert(computed.stem);
          return LetterQuestion(kind->area, computed, NextKey());
        }
      }
    }
  }
  // Every parameter choice is already in use: a repeat is better than a missing question.
  return LetterQuestion(kind->area, computed, NextKey());
}

}  // namespace question_bank
