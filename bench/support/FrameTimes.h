#pragma once
// Per-frame durations of a benchmark, kept in storage reserved up front (so recording allocates
// nothing while allocations are counted), reported as the median and the 99th percentile and
// their ratio: the frame-time tail a player feels as a stutter. Wall time and the thread's own
// CPU time are both kept: on a shared machine the wall tail also holds the moments the thread
// was not running at all, which the CPU tail leaves out.
//
// Replays: the game plays the same frames again from the same seed, so a benchmark can play
// its frames several times over (NextReplay between). On a shared or virtual machine a frame
// can be slow because a neighbour took the core or flushed its cache; such a stall falls on a
// different frame in each replay, while a frame slow for its own work is slow in every one.
// The per-frame minimum over the replays is the frame's own cost, and its tail (`own_`) is
// reported beside the raw tail of the first replay. Each frame may carry a fingerprint of what
// it did (contacts, steps); `replays_identical` says whether every replay played the same.
// The physics library's own step in each frame (`bare_`, frames with a step only) is kept the
// same way: the tail the library itself sets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace bench_support {

class FrameTimes {
 public:
  explicit FrameTimes(std::size_t frames, int replays = 1) : frames_(frames) {
    const std::size_t all = frames * static_cast<std::size_t>(std::max(replays, 1));
    for (auto* v : {&wall_, &cpu_, &bare_}) v->reserve(all);
    fingerprints_.reserve(all);
  }

  // Starts the next replay; frames beyond the first replay's count are not kept.
  void NextReplay() {
    ++replay_;
    for (auto* v : {&wall_, &cpu_, &bare_}) v->resize(Begin(), 0.0);
    fingerprints_.resize(Begin(), 0);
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
    if (wall_.size() < Begin() + frames_) {
      wall_.push_back(wall);
      cpu_.push_back(cpu);
      bare_.push_back(0.0);
      fingerprints_.push_back(0);
    }
    return wall;
  }
  // What the frame just timed spent in the physics library's step (0: it had no step), and
  // what it did.
  void Note(double bareSeconds, uint64_t fingerprint) {
    if (wall_.size() <= Begin()) return;
    bare_.back() = bareSeconds;
    fingerprints_.back() = fingerprint;
  }

  void Report(benchmark::State& state) {
    const std::size_t n = std::min(frames_, wall_.size());
    if (n == 0) return;
    Report(state, First(wall_, n), "");
    Report(state, First(cpu_, n), "cpu_");
    if (replay_ == 0) return;
    Report(state, Own(wall_, n), "own_");
    std::vector<double> bare = Own(bare_, n);
    std::erase(bare, 0.0);
    if (!bare.empty()) Report(state, bare, "bare_own_");
    state.counters["replays"] = replay_ + 1;
    state.counters["replays_identical"] = Identical(n) ? 1 : 0;
  }

 private:
  std::size_t Begin() const { return frames_ * static_cast<std::size_t>(replay_); }
  static double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  static std::vector<double> First(const std::vector<double>& values, std::size_t n) {
    return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n)};
  }
  // Each frame's least over the replays that reached it.
  std::vector<double> Own(const std::vector<double>& values, std::size_t n) const {
    std::vector<double> own = First(values, n);
    for (std::size_t r = 1; r <= static_cast<std::size_t>(replay_); ++r) {
      for (std::size_t i = 0; i < n && r * frames_ + i < values.size(); ++i) {
        own[i] = std::min(own[i], values[r * frames_ + i]);
      }
    }
    return own;
  }
  bool Identical(std::size_t n) const {
    const auto replays = static_cast<std::size_t>(replay_) + 1;
    if (fingerprints_.size() != replays * frames_) return false;
    for (std::size_t r = 1; r < replays; ++r) {
      for (std::size_t i = 0; i < n; ++i) {
        if (fingerprints_[r * frames_ + i] != fingerprints_[i]) return false;
      }
    }
    return true;
  }
  static double At(std::vector<double>& values, double quantile) {
    const auto k = static_cast<std::size_t>(quantile * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
  }
  static void Report(benchmark::State& state, std::vector<double> values, const std::string& prefix) {
    const double median = At(values, 0.5);
    const double p99 = At(values, 0.99);
    state.counters[prefix + "median_us"] = median * 1e6;
    state.counters[prefix + "p99_us"] = p99 * 1e6;
    state.counters[prefix + "p99_over_median"] = median > 0 ? p99 / median : 0;
  }

  std::size_t frames_;
  int replay_ = 0;
  std::vector<double> wall_;
  std::vector<double> cpu_;
  std::vector<double> bare_;
  std::vector<uint64_t> fingerprints_;
};

}  // namespace bench_support
