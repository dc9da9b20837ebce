#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace question_bank {

// A seeded source of choices. The sequence of std::mt19937 is fixed by the standard, and ranges are
// derived here instead of by the library's distributions (whose output differs between standard
// libraries), so a seed gives the same bank on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed) : engine_(seed) {}

  // A whole number from low to high, both included.
  int Between(int low, int high) {
    const auto span = static_cast<uint32_t>(high - low) + 1;
    return low + static_cast<int>(engine_() % span);
  }

  template <typename T>
  const T& PickFrom(const std::vector<T>& items) {
    return items[Between(0, static_cast<int>(items.size()) - 1)];
  }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[Between(0, i)]);
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace question_bank
