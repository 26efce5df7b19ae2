#pragma once
// Times a benchmark's frames one by one beside the physics library's own step of the same
// bodies in the same frames, counting heap allocations, and reports the usual counters:
// frame_us, bare_us, ratio (frame over bare step), allocs_per_frame, game_s_per_wall_s.
// Beside them a stock library world stepping the same bodies after each frame
// (support/StockBulletTwin.h), outside the timed and counted window: stock_us, stock_ratio
// (frame over stock step), and what each world held after a step.
// The binary that uses it includes support/AllocationCounter.h once.
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletWorld.h"
#include "support/AllocationCounter.h"
#include "support/StockBulletTwin.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench_support {

class FrameMeter {
 public:
  explicit FrameMeter(engine::World& world)
      : bullet_(world.GetModule<engine::PhysicsWorld>().internals()), twin_(bullet_), bareBefore_(bullet_.bareStepNanos()) {
    allocation_counter::allocations = 0;
  }

  template <typename FrameFn>
  void Frame(FrameFn&& frame) {
    allocation_counter::counting = true;
    const auto a = std::chrono::steady_clock::now();
    frame();
    const auto b = std::chrono::steady_clock::now();
    allocation_counter::counting = false;
    seconds_ += std::chrono::duration<double>(b - a).count();
    ++frames_;
    twin_.AfterFrame();
  }

  void Report(benchmark::State& state, int64_t frameMicros) const {
    if (frames_ == 0) return;
    const double n = static_cast<double>(frames_);
    const double bare = static_cast<double>(bullet_.bareStepNanos() - bareBefore_) * 1e-9;
    state.counters["frame_us"] = seconds_ / n * 1e6;
    state.counters["bare_us"] = bare / n * 1e6;
    state.counters["ratio"] = bare > 0 ? seconds_ / bare : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocation_counter::allocations.load()) / n;
    state.counters["game_s_per_wall_s"] = n * static_cast<double>(frameMicros) / 1e6 / seconds_;
    twin_.Report(state, frames_, seconds_);
  }

 private:
  engine::phys::BulletWorld& bullet_;
  StockBulletTwin twin_;
  int64_t bareBefore_;
  long frames_ = 0;
  double seconds_ = 0;
};

}  // namespace bench_support
