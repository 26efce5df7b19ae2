/*
 * Keeps the frame's two clocks in one shared state. BeginFrame adds a frame to both, the getters
 * turn the integer counts into seconds on request, and the fixed step flag switches what deltaTime
 * answers. BeginFrame has to run before a frame's deltas are read, and EnterFixedStep needs its
 * LeaveFixedStep.
 */
#include "engine/time/Time.h"

#include <cmath>

namespace engine {
namespace {
struct State {
  int64_t realNow = 0;
  int64_t gameNow = 0;
  int64_t realDelta = 0;
  int64_t gameDelta = 0;
  int64_t fixedStep = 20'000;  // 50 physics steps per game second
  int64_t frames = 0;
  float scale = 1.0f;
  bool inFixedStep = false;
};
State state;
}  // namespace

float Time::deltaTime() {
  return static_cast<float>((state.inFixedStep ? state.fixedStep : state.gameDelta) * 1e-6);
}
float Time::unscaledDeltaTime() { return static_cast<float>(state.realDelta * 1e-6); }
float Time::fixedDeltaTime() { return static_cast<float>(state.fixedStep * 1e-6); }
float Time::timeScale() { return state.scale; }
void Time::SetTimeScale(float scale) { state.scale = scale > 0.0f ? scale : 0.0f; }
void Time::SetFixedDeltaTime(float seconds) {
  // Steps of half a millisecond or less, and NaN, become 500 microseconds, so the step is never
  // zero.
  state.fixedStep = seconds > 0.0005f ? std::llround(seconds * 1e6) : 500;
}
double Time::time() { return state.gameNow * 1e-6; }
double Time::unscaledTime() { return state.realNow * 1e-6; }
int64_t Time::frameCount() { return state.frames; }
int64_t Time::gameMicros() { return state.gameNow; }
int64_t Time::realMicros() { return state.realNow; }
int64_t Time::fixedStepMicros() { return state.fixedStep; }

void Time::Driver::Reset() { state = State{}; }

int64_t Time::Driver::BeginFrame(int64_t realMicros, int64_t maxGameFrameMicros) {
  state.realDelta = realMicros;
  // Only game time is capped: a 250 ms frame with a 100 ms cap at scale 2 adds 250 ms of real time
  // but 200 ms of game time.
  const int64_t counted = realMicros < maxGameFrameMicros ? realMicros : maxGameFrameMicros;
  state.gameDelta = std::llround(static_cast<double>(counted) * state.scale);
  state.realNow += state.realDelta;
  state.gameNow += state.gameDelta;
  ++state.frames;
  return state.gameDelta;
}

void Time::Driver::EnterFixedStep() { state.inFixedStep = true; }
void Time::Driver::LeaveFixedStep() { state.inFixedStep = false; }

}  // namespace engine
