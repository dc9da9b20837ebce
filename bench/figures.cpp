/*
 * Holds the list of figures and ties each one to a Google Benchmark registration. Figures() builds
 * the list once. RegisterFigures registers one manually timed benchmark per figure, whose body
 * fills that figure's entry in a map keyed by name. PrintTable later reads the same map back in
 * the list's order. A figure that a filter skipped gets an empty entry on lookup, which the table
 * prints as not run.
 */
#include "bench/figures.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace database_bench {
namespace {

// A minimum, not a maximum: a longer label pushes that row's columns to the right.
constexpr int kLabelWidth = 72;

struct Results {
  PairedRuns runs;
  std::string detail;
};

// A function-local static, so the map exists on first use, whether that is a benchmark body or
// PrintTable.
std::map<std::string, Results>& ResultsByName() {
  static std::map<std::string, Results> results;
  return results;
}

}  // namespace

const std::vector<Figure>& Figures() {
  using benchmark::State;
  // Goals bound the median ratio ours / raw: PaperAnswer at 105 us against 100 us gives 1.05 and
  // just meets its goal. The topic openings have 0, so they are printed without being judged.
  static const std::vector<Figure> figures = {
      {"PaperLoad/x1", "initial load of a paper, sample bank", 1.2,
       [](State& state, PairedRuns& runs, std::string& detail) {
         MeasurePaperLoad(state, runs, detail, "x1");
       }},
      {"PaperLoad/x10", "initial load of a paper, bank 10 x the sample", 1.2,
       [](State& state, PairedRuns& runs, std::string& detail) {
         MeasurePaperLoad(state, runs, detail, "x10");
       }},
      {"PaperLoad/x100", "initial load of a paper, bank 100 x the sample", 1.2,
       [](State& state, PairedRuns& runs, std::string& detail) {
         MeasurePaperLoad(state, runs, detail, "x100");
       }},
      {"TopicOpening/x1", "topic window opening, sample bank", 0,
       [](State& state, PairedRuns& runs, std::string& detail) {
         MeasureTopicOpening(state, runs, detail, "x1");
       }},
      {"TopicOpening/x100", "topic window opening, bank 100 x the sample", 0,
       [](State& state, PairedRuns& runs, std::string& detail) {
         MeasureTopicOpening(state, runs, detail, "x100");
       }},
      {"PaperAnswer", "one answer in a paper", 1.05, MeasurePaperAnswer},
      {"PaperClearing", "clearing a paper's morning half", 1.15, MeasurePaperClearing},
      {"CourseAnswer", "one answer in a course of 5,000 questions or more", 1.2,
       MeasureCourseAnswer},
      {"CourseClearing", "clearing a course of 5,000 questions or more", 1.5,
       MeasureCourseClearing},
  };
  return figures;
}

void RegisterFigures() {
  for (const Figure& figure : Figures()) {
    benchmark::RegisterBenchmark(figure.name.c_str(),
                                 [&figure](benchmark::State& state) {
                                   // operator[] creates the entry on the first run; later runs and
                                   // repetitions of the same benchmark add to the same PairedRuns.
                                   Results& results = ResultsByName()[figure.name];
                                   figure.measure(state, results.runs, results.detail);
                                   // Shows the running median ratio in Google Benchmark's own
                                   // output.
                                   state.counters["ratio"] = results.runs.Ratio();
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

bool PrintTable() {
  bool allMet = true;
  std::printf("\n%-*s %10s %10s %6s  %s\n", kLabelWidth,
              "the program against the same statements on raw SQLite (medians)", "ours (us)",
              "raw (us)", "ratio", "goal");
  for (const Figure& figure : Figures()) {
    // Lookup may insert an empty entry for a figure that never ran; Empty() then holds.
    const Results& results = ResultsByName()[figure.name];
    const PairedRuns& runs = results.runs;
    const std::string label =
        figure.label + (results.detail.empty() ? "" : " (" + results.detail + ")");
    // Labels are plain ASCII, so that their width in bytes is their width on screen.
    std::printf("%-*s ", kLabelWidth, label.c_str());
    if (runs.Empty()) {
      std::printf("%10s %10s %6s  ", "not run", "", "");
    } else {
      std::printf("%10.1f %10.1f %6.2f  ", runs.OursMicroseconds(), runs.RawMicroseconds(),
                  runs.Ratio());
    }
    // Checked first, so a figure without a goal never affects allMet.
    if (figure.goal == 0) {
      std::printf("none\n");
    } else if (runs.Empty()) {
      std::printf("<= %.2f\n", figure.goal);
    } else {
      // For example, CourseClearing with a median ratio of 1.6 against 1.5 prints MISSED and makes
      // the program exit with 1.
      const bool met = runs.Ratio() <= figure.goal;
      allMet = allMet && met;
      std::printf("<= %.2f %s\n", figure.goal, met ? "met" : "MISSED");
    }
  }
  return allMet;
}

}  // namespace database_bench
