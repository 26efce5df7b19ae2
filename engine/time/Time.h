#pragma once
// engine/time/Time: the frame's clocks, as game code reads them.
//
// Two clocks advance every frame: real time (the frame clock, unaffected by the game speed) and
// game time (real time x timeScale). Both are counted in integer microseconds so that a long
// headless run wakes routines on exactly the same frames every time; the float deltas are
// derived from those counts. Physics and FixedUpdate run in fixed steps of game time: a time
// scale of 3 gives three times as many steps per real second, 0 gives none.
//
// During FixedUpdate, deltaTime() answers the fixed step, as game code expects.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are treated as 0
  static void SetFixedDeltaTime(float seconds);

  static double time();                // game seconds since start
  static double unscaledTime();        // real seconds since start
  static double realtimeSinceStartup() { return unscaledTime(); }
  static int64_t frameCount();

  static int64_t gameMicros();
  static int64_t realMicros();
  static int64_t fixedStepMicros();

  // Engine side: the frame loop moves the clocks. Not for game code.
  struct Driver {
    static void Reset();
    // Advances both clocks by one frame of `realMicros` real time; game time advances by at
    // most `maxGameFrameMicros` x timeScale. Returns the game micros of the frame.
    static int64_t BeginFrame(int64_t realMicros, int64_t maxGameFrameMicros);
    static void EnterFixedStep();
    static void LeaveFixedStep();
  };
};

}  // namespace engine
