#pragma once
// EasingCurve: how a motion spreads over its duration, as a designer draws it: keys (time,
// value) joined by straight lines. Time runs over 0..1; values may leave 0..1, so that a motion
// can overshoot its goal and settle back.
#include <vector>

class EasingCurve {
 public:
  struct Key {
    float time;
    float value;
  };

  std::vector<Key> keys;  // by rising time

  // The value at `t`; before the first key the first value, after the last the last value. A
  // curve without keys is the straight line value = t.
  float Evaluate(float t) const;

  static EasingCurve Linear();
  // Starts and ends gently.
  static EasingCurve EaseInOut();
  // Rises past 1 and settles back on it: a pop.
  static EasingCurve Overshoot();
};
