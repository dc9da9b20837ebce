/*
 * Times the two sides of a figure with the steady clock and keeps every run's microseconds and
 * ratio. The medians are taken only when asked for.
 */
#include "bench/paired_runs.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace database_bench {
namespace {

// prepare runs before the clock starts, so its work never counts toward either side.
double Seconds(const std::function<void()>& side, const std::function<void()>& prepare) {
  if (prepare) prepare();
  const auto start = std::chrono::steady_clock::now();
  side();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so nth_element leaves the members untouched. With an even count it returns the
// upper middle: for 4 values, index 2. An empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

void PairedRuns::Run(benchmark::State& state, const std::function<void()>& ours,
                     const std::function<void()>& raw, const std::function<void()>& prepare) {
  double oursSeconds = 0;
  double rawSeconds = 0;
  // The number of runs so far chooses the order: run 0 times ours first, run 1 times raw first,
  // and so on.
  if (ratios_.size() % 2 == 0) {
    oursSeconds = Seconds(ours, prepare);
    rawSeconds = Seconds(raw, prepare);
  } else {
    rawSeconds = Seconds(raw, prepare);
    oursSeconds = Seconds(ours, prepare);
  }
  ours_.push_back(oursSeconds * 1e6);
  raw_.push_back(rawSeconds * 1e6);
  // The ratio is taken per run, so Ratio() may differ from OursMicroseconds() / RawMicroseconds().
  ratios_.push_back(oursSeconds / rawSeconds);
  state.SetIterationTime(oursSeconds + rawSeconds);
}

double PairedRuns::OursMicroseconds() const { return Median(ours_); }

double PairedRuns::RawMicroseconds() const { return Median(raw_); }

double PairedRuns::Ratio() const { return Median(ratios_); }

}  // namespace database_bench
