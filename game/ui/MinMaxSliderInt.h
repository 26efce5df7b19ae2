#pragma once
// MinMaxSliderInt: the whole-number twin of MinMaxSlider (a count of things to release).
#include "engine/core/Random.h"

struct MinMaxSliderInt {
  int minVal = 0;
  int maxVal = 0;

  // From minVal to maxVal, both included.
  int getRandomValue() const {
    return minVal >= maxVal ? minVal : engine::Random::Range(minVal, maxVal + 1);
  }
};
