/*
 * Steps the world through frames of fixed length, moving a virtual clock, installed for the
 * runner's lifetime, by the same amount just before each frame.
 */
#include "engine/core/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(World& world, Options options)
    : world_(world),
      clock_(options.startUtcMicros ? options.startUtcMicros : SystemWallClock().UtcMicros(),
             options.startUtcMicros ? options.offsetMinutes
                                    : SystemWallClock().OffsetMinutesAt(SystemWallClock().UtcMicros())),
      frameMicros_(std::llround(1e6 / std::max(1, options.framesPerSecond))) {
  SetClock(&clock_);
}

HeadlessRunner::~HeadlessRunner() { SetClock(nullptr); }

void HeadlessRunner::RunFrames(int64_t frames, const std::function<void()>& everyFrame) {
  for (int64_t i = 0; i < frames && !world_.quitRequested(); ++i) {
    clock_.AdvanceMicros(frameMicros_);
    world_.Frame(frameMicros_);
    ++framesRun_;
    if (everyFrame) everyFrame();
  }
}

void HeadlessRunner::RunFor(double seconds, const std::function<void()>& everyFrame) {
  // Rounds to the nearest whole frame: at 60 per second a frame is 16667 microseconds, so one
  // second gives 59.999, run as 60 frames.
  RunFrames(std::llround(seconds * 1e6 / static_cast<double>(frameMicros_)), everyFrame);
}

}  // namespace engine
