#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/paired_runs.h"

namespace database_bench {

// One figure of the table: a step of the program, timed against the same statements on raw
// SQLite, with the largest ratio ours / raw that meets its goal.
struct Figure {
  std::string name;   // of the benchmark that times it
  std::string label;  // as the table prints it
  double goal;        // 0: no goal, printed for information
  // Times the runs the benchmark asks for; may say more of what it timed in `detail`.
  std::function<void(benchmark::State& state, PairedRuns& runs, std::string& detail)> measure;
};

// Every figure, in the order of the table.
const std::vector<Figure>& Figures();

// Registers a benchmark per figure; their runs add to the figures' times.
void RegisterFigures();

// The table: every figure with its medians, its ratio and its goal, also those that did not run.
// Returns whether every goal of the figures that ran holds.
bool PrintTable();

// The measures, by what they time.
void MeasurePaperLoad(benchmark::State& state, PairedRuns& runs, std::string& detail,
                      const std::string& bank);
void MeasurePaperAnswer(benchmark::State& state, PairedRuns& runs, std::string& detail);
void MeasurePaperClearing(benchmark::State& state, PairedRuns& runs, std::string& detail);
void MeasureTopicOpening(benchmark::State& state, PairedRuns& runs, std::string& detail,
                         const std::string& bank);
void MeasureCourseAnswer(benchmark::State& state, PairedRuns& runs, std::string& detail);
void MeasureCourseClearing(benchmark::State& state, PairedRuns& runs, std::string& detail);

}  // namespace database_bench
