#pragma once
// Per-frame durations of a benchmark, kept in storage reserved up front (so recording allocates
// nothing while allocations are counted), reported as the median and the 99th percentile and
// their ratio: the frame-time tail a player feels as a stutter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench_support {

class FrameTimes {
 public:
  explicit FrameTimes(std::size_t frames) { seconds_.reserve(frames); }

  void Add(double seconds) {
    if (seconds_.size() < seconds_.capacity()) seconds_.push_back(seconds);
  }

  void Report(benchmark::State& state) {
    if (seconds_.empty()) return;
    const double median = At(0.5);
    const double p99 = At(0.99);
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["p99_over_median"] = median > 0 ? p99 / median : 0;
  }

 private:
  double At(double quantile) {
    const auto k = static_cast<std::size_t>(quantile * static_cast<double>(seconds_.size() - 1));
    std::nth_element(seconds_.begin(), seconds_.begin() + static_cast<std::ptrdiff_t>(k), seconds_.end());
    return seconds_[k];
  }
  std::vector<double> seconds_;
};

}  // namespace bench_support
