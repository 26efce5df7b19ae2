/*
 * Draws every value from one shared mt19937_64, so the same seed followed by the same calls
 * repeats the same results.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t seedValue = 20261223;
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(seedValue);
  return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  seedValue = seed;
  Generator().seed(seed);
}
uint64_t Random::CurrentSeed() { return seedValue; }
std::mt19937_64& Random::Engine() { return Generator(); }

float Random::value() {
  // 24 random bits give every float step of [0, 1] the same chance; 1 itself is reachable.
  return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widening to 64 bits first keeps the subtraction from overflowing, even over the full int
  // range. For -2 to 3 the span is 5, and a draw of 12 gives -2 + 2 = 0.
  const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Generator()() % span));
}

}  // namespace engine
