// Runs the database benchmarks and prints, after the usual table, how much slower the record
// set is than raw SQLite for each pair. With --benchmark_repetitions=N the ratio compares the
// medians of the N runs, which a busy machine disturbs less than the means.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console table, plus the time per iteration of every run, by benchmark name.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
      }
    }
  }

  void PrintRatio(const char* label, const std::string& ours, const std::string& raw) {
    if (times_[ours].empty() || times_[raw].empty()) return;
    std::printf("%s: %.2f\n", label, Median(times_[ours]) / Median(times_[raw]));
  }

 private:
  static double Median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
  }

  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatio("answer cycle ratio", "AnswerCycleRecordSet", "AnswerCycleRaw");
  reporter.PrintRatio("clearing ratio", "ClearingRecordSet", "ClearingRaw");
  return 0;
}
