// The summary rows of a benchmark binary: an engine figure as a ratio to its hand-written twin,
// or a plain figure (allocations, load and start times). Rows are read from Google Benchmark's
// results — the median when runs are repeated — and appended, one line each, to the file named
// by QUIBBO_BENCH_SUMMARY; `./dev bench` prints that file once every binary has run:
//
//   ratio NAME VALUE goal GOAL
//   figure NAME VALUE UNIT goal GOAL
//
// A binary ends with, for example:
//   int main(int argc, char** argv) {
//     return bench::RunAndSummarise(argc, argv, {{"routines", "Paired/1", 1.5}},
//                                   {{"routine_allocs", "EngineFrame/1", "allocs/frame", "allocs/frame", 0}});
//   }
#pragma once

#include <string>
#include <vector>

namespace bench {

// The "ratio" counter of `paired` (a benchmark's name as printed, with its arguments), which times
// the engine's frame and its twin's side by side (bench::PairedFrames).
struct RatioRow {
  std::string name;
  std::string paired;
  double goal = 0;
};

// A user counter of `benchmark`, or with `counter` empty its real (wall-clock) time in `unit`
// ("s", "ms", "us" or "ns").
struct FigureRow {
  std::string name;
  std::string benchmark;
  std::string counter;
  std::string unit;
  double goal = 0;
};

// Initialises Google Benchmark from the command line, runs the benchmarks it selects, prints them
// as usual and writes the rows whose benchmarks ran. The exit status of the binary.
int RunAndSummarise(int argc, char** argv, const std::vector<RatioRow>& ratios, const std::vector<FigureRow>& figures);

}  // namespace bench
