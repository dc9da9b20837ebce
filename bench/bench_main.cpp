// The database benchmark: every figure of the table runs as a benchmark whose iterations time the
// program's side and the raw side in turn; after Google Benchmark's own output the table prints
// every figure with its medians, its ratio and its goal, whatever flags were given. Exits with 1
// when a goal of a figure that ran is missed.
//
//   build/bench/database_bench [--benchmark_min_time=2] [--benchmark_filter=Clearing] ...
//
// The banks it works on are made when it is built: the sample bank beside the built program,
// unanswered (x1), and banks 10 and 100 times its size (x10, x100), by bench/make_bank.py. Each
// figure works on a copy in a temporary folder.
#include <benchmark/benchmark.h>

#include "bench/figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  database_bench::RegisterFigures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return database_bench::PrintTable() ? 0 : 1;
}
