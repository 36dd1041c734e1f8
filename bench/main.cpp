// The benchmarks' entry: the usual table, then every game measure over its plain reference
// (BM_X over BM_XReference, and a grid_MB counter over its reference_MB), so that no ratio
// needs working out by hand. Repeated runs are compared by their medians; on a shared machine
// --benchmark_enable_random_interleaving=true keeps a drifting load from favouring either side.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) Keep(run);
  }

  void Finalize() override {
    std::ostream& out = GetOutputStream();
    // In the order the benchmarks are declared, whatever order they ran in.
    std::sort(order_.begin(), order_.end(), [&](const std::string& a, const std::string& b) {
      return figures_.at(a).order < figures_.at(b).order;
    });
    bool any = false;
    auto line = [&](const std::string& name, double ratio) {
      if (!any) out << "\nratio  measure over its reference (below 1: faster or smaller than the reference)\n";
      any = true;
      char text[32];
      std::snprintf(text, sizeof text, "%.3f", ratio);
      out << "ratio  " << name << " " << text << "\n";
    };
    for (const std::string& key : order_) {
      const Figure& f = figures_.at(key);
      const auto ref = figures_.find(Paired(key));
      if (!IsReference(key) && ref != figures_.end() && ref->second.cpuTime > 0.0)
        line(key, f.cpuTime / ref->second.cpuTime);
      const auto grid = f.counters.find("grid_MB");
      const auto flat = f.counters.find("reference_MB");
      if (grid != f.counters.end() && flat != f.counters.end() && flat->second > 0.0)
        line(key + ":grid_MB", grid->second / flat->second);
    }
  }

 private:
  struct Figure {
    std::pair<int64_t, int64_t> order;  // family, then instance
    double cpuTime = 0.0;
    bool median = false;
    std::map<std::string, double> counters;
  };

  static constexpr const char* REFERENCE = "Reference";

  // The function's name and its arguments, without the run's settings.
  static std::string Key(const Run& run) {
    return run.run_name.args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + run.run_name.args;
  }
  static bool IsReference(const std::string& key) {
    const std::string fn = key.substr(0, key.find('/'));
    return fn.size() > std::strlen(REFERENCE) && fn.compare(fn.size() - std::strlen(REFERENCE), std::string::npos, REFERENCE) == 0;
  }
  static std::string Paired(const std::string& key) {
    const size_t slash = key.find('/');
    if (slash == std::string::npos) return key + REFERENCE;
    return key.substr(0, slash) + REFERENCE + key.substr(slash);
  }

  void Keep(const Run& run) {
    if (run.error_occurred) return;
    const bool median = run.run_type == Run::RT_Aggregate;
    if (median && run.aggregate_name != "median") return;
    const std::string key = Key(run);
    auto [it, added] = figures_.try_emplace(key);
    if (added) order_.push_back(key);
    Figure& f = it->second;
    f.order = {run.family_index, run.per_family_instance_index};
    // The first plain repetition stands until the median arrives.
    if (f.median || (!median && !added)) return;
    f.cpuTime = run.GetAdjustedCPUTime();
    f.median = median;
    for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
  }

  std::map<std::string, Figure> figures_;
  std::vector<std::string> order_;  // the order the benchmarks ran in
};

}  // namespace

int main(int argc, char** argv) {
  // Another format asked for: that format alone, as the library's own entry gives it.
  bool console = true;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0 && std::strcmp(argv[i] + 19, "console") != 0)
      console = false;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (console) {
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                 : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
