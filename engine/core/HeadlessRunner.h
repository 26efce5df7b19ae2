#pragma once
// engine/core/HeadlessRunner: the application loop with no window and a virtual clock.
//
// Every frame lasts exactly `frameMicros` of real time (60 per second by default) and the wall
// clock moves with it, so a run of N seconds is N seconds for the game whatever the CPU does,
// and runs as fast as the CPU allows. The game, the tests and the tools drive this same loop.
#include "engine/core/World.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <functional>

namespace engine {

class HeadlessRunner {
 public:
  struct Options {
    int framesPerSecond = 60;
    // Starting moment of the virtual wall clock; the system's present when 0.
    int64_t startUtcMicros = 0;
    int offsetMinutes = 0;
  };

  HeadlessRunner(World& world, Options options);
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;
  ~HeadlessRunner();

  // Runs whole frames until `seconds` of real time have passed or the game asks to quit.
  // `everyFrame`, when given, runs after each frame (scripted players, progress tables).
  void RunFor(double seconds, const std::function<void()>& everyFrame = {});
  void RunFrames(int64_t frames, const std::function<void()>& everyFrame = {});

  ManualWallClock& clock() { return clock_; }
  int64_t frameMicros() const { return frameMicros_; }
  int64_t framesRun() const { return framesRun_; }

 private:
  World& world_;
  ManualWallClock clock_;
  int64_t frameMicros_;
  int64_t framesRun_ = 0;
};

}  // namespace engine
