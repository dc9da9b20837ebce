#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace database_bench {

// The times of one figure, run by run. Each run times the program's side and the raw side once,
// one right after the other, and the side that goes first alternates from run to run, so that
// neither gains from what the other leaves in the caches and both meet the same load of the
// shared machine. The figures are medians, which a busy moment disturbs less than means.
class PairedRuns {
 public:
  // One run of each side; `prepare`, when given, runs untimed before each side. The benchmark's
  // iteration time is the two sides' sum.
  void Run(benchmark::State& state, const std::function<void()>& ours,
           const std::function<void()>& raw, const std::function<void()>& prepare = {});

  bool Empty() const { return ratios_.empty(); }
  double OursMicroseconds() const;  // median
  double RawMicroseconds() const;   // median
  double Ratio() const;             // median of ours / raw, run by run

 private:
  std::vector<double> ours_;
  std::vector<double> raw_;
  std::vector<double> ratios_;
};

}  // namespace database_bench
