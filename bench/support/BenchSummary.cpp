// Collecting the results of a benchmark run and writing its summary rows.
#include "support/BenchSummary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include <unistd.h>

namespace bench {
namespace {

// What the summary needs of one benchmark: its real time in seconds and its counters.
struct Result {
  double seconds = 0;     // real time
  std::map<std::string, double> counters;
  // Set once the stored figures come from a median aggregate; from then on plain runs of the same
  // benchmark no longer replace them.
  bool median = false;
};

// Prints like the console reporter and keeps, per benchmark, the median of repeated runs (or
// the single run when not repeated).
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Colour codes go out only when stdout is a terminal, so redirected output stays plain text.
  CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // The other aggregates, such as mean and stddev, would otherwise overwrite the figures kept
      // under the same name.
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      // The run name carries no aggregate suffix, so a single run and its median share one key,
      // the name the rows use.
      Result& r = results[run.run_name.str()];
      if (r.median && !median) continue;
      r.median = median;
      // The adjusted time is per iteration and in the benchmark's own unit; dividing by the
      // multiplier gives seconds: 2.5 with kMillisecond is 2.5 / 1e3 = 0.0025.
      r.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      r.counters.clear();
      for (const auto& [name, counter] : run.counters) r.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Result> results;
};

// An unknown unit gives no value, so the caller reports the row instead of writing a wrongly
// scaled number. 0.0025 s in "us" is 2500.
std::optional<double> InUnit(double seconds, const std::string& unit) {
  if (unit == "s") return seconds;
  if (unit == "ms") return seconds * 1e3;
  if (unit == "us") return seconds * 1e6;
  if (unit == "ns") return seconds * 1e9;
  return std::nullopt;
}

}  // namespace

int RunAndSummarise(int argc, char** argv, const std::vector<RatioRow>& ratios, const std::vector<FigureRow>& figures) {
  // Initialize removes the flags it knows from argv, so it must come before the check for
  // leftovers.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::vector<std::string> lines;
  // Null when the benchmark left no result, for instance because a filter excluded it. Such rows
  // are skipped silently, while a benchmark that ran without the wanted figure is reported on
  // stderr.
  auto find = [&](const std::string& name) -> const Result* {
    auto it = reporter.results.find(name);
    return it == reporter.results.end() ? nullptr : &it->second;
  };
  char line[512];
  for (const RatioRow& row : ratios) {
    const Result* paired = find(row.paired);
    if (!paired) continue;
    auto ratio = paired->counters.find("ratio");
    if (ratio == paired->counters.end()) {
      std::fprintf(stderr, "summary row %s: benchmark %s has no ratio\n", row.name.c_str(), row.paired.c_str());
      continue;
    }
    std::snprintf(line, sizeof line, "ratio %s %.2f goal %g", row.name.c_str(), ratio->second, row.goal);
    lines.emplace_back(line);
  }
  for (const FigureRow& row : figures) {
    const Result* r = find(row.benchmark);
    if (!r) continue;
    std::optional<double> value;
    if (row.counter.empty()) {
      value = InUnit(r->seconds, row.unit);
    } else if (auto it = r->counters.find(row.counter); it != r->counters.end()) {
      value = it->second;
    }
    // A missing figure drops only its own row; the exit status does not change.
    if (!value) {
      std::fprintf(stderr, "summary row %s: benchmark %s has no %s\n", row.name.c_str(), row.benchmark.c_str(),
                   row.counter.empty() ? ("time in " + row.unit).c_str() : row.counter.c_str());
      continue;
    }
    std::snprintf(line, sizeof line, "figure %s %.4g %s goal %g", row.name.c_str(), *value, row.unit.c_str(), row.goal);
    lines.emplace_back(line);
  }

  // Without a file name the run still counts as a success and the collected rows are dropped.
  const char* path = std::getenv("QUIBBO_BENCH_SUMMARY");
  if (!path || !*path) return 0;
  FILE* out = std::fopen(path, "a");
  if (!out) {
    std::fprintf(stderr, "the benchmark summary %s cannot be written\n", path);
    return 1;
  }
  for (const auto& l : lines) std::fprintf(out, "%s\n", l.c_str());
  std::fclose(out);
  return 0;
}

}  // namespace bench
