#pragma once
// engine/core/Random: the one random source of the game, seeded so a headless run can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Uniform in [0, 1].
  static float value();
  // Uniform in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  static std::mt19937_64& Engine();
};

}  // namespace engine
