#pragma once
// Per-frame durations of a benchmark, kept in storage reserved up front (so recording allocates
// nothing while allocations are counted), reported as the median and the 99th percentile and
// their ratio: the frame-time tail a player feels as a stutter. Wall time and the thread's own
// CPU time are both kept: on a shared machine the wall tail also holds the moments the thread
// was not running at all, which the CPU tail leaves out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace bench_support {

class FrameTimes {
 public:
  explicit FrameTimes(std::size_t frames) {
    wall_.reserve(frames);
    cpu_.reserve(frames);
  }

  // Runs one frame and keeps both of its durations; returns its wall seconds.
  template <typename FrameFn>
  double Time(FrameFn&& frame) {
    const double cpuBefore = ThreadCpuSeconds();
    const auto a = std::chrono::steady_clock::now();
    frame();
    const auto b = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(b - a).count();
    if (wall_.size() < wall_.capacity()) {
      wall_.push_back(wall);
      cpu_.push_back(cpu);
    }
    return wall;
  }

  void Report(benchmark::State& state) {
    if (wall_.empty()) return;
    Report(state, wall_, "");
    Report(state, cpu_, "cpu_");
  }

 private:
  static double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  static double At(std::vector<double>& values, double quantile) {
    const auto k = static_cast<std::size_t>(quantile * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
  }
  static void Report(benchmark::State& state, std::vector<double>& values, const std::string& prefix) {
    const double median = At(values, 0.5);
    const double p99 = At(values, 0.99);
    state.counters[prefix + "median_us"] = median * 1e6;
    state.counters[prefix + "p99_us"] = p99 * 1e6;
    state.counters[prefix + "p99_over_median"] = median > 0 ? p99 / median : 0;
  }
  std::vector<double> wall_;
  std::vector<double> cpu_;
};

}  // namespace bench_support
