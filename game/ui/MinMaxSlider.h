#pragma once
// MinMaxSlider: a range a designer tunes (a duration, a speed factor); every use draws a value
// from it, so that things launched together do not move in lockstep.
#include "engine/core/Random.h"
#include "game/ui/EasingCurve.h"

struct MinMaxSlider {
  float minVal = 0;
  float maxVal = 0;

  constexpr MinMaxSlider() = default;
  // One value is a range that always gives that value.
  constexpr MinMaxSlider(float value) : minVal(value), maxVal(value) {}  // NOLINT: implicit on purpose
  constexpr MinMaxSlider(float min, float max) : minVal(min), maxVal(max) {}

  // A fixed range draws nothing from the random source, so it leaves a replay's sequence alone.
  float getRandomValue() const {
    return minVal == maxVal ? minVal : engine::Random::Range(minVal, maxVal);
  }
  // Blends from minVal to maxVal by the curve's value at a uniform point of 0..1, so the curve
  // decides which part of the range comes up most.
  float getRandomValueFromCurve(const EasingCurve& curve) const {
    return minVal + (maxVal - minVal) * curve.Evaluate(engine::Random::value());
  }
};
