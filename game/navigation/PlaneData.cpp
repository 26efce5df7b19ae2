/*
 * Reads places and directions from JSON, mirroring them on request, and turns a vector into an
 * angle in degrees.
 */
#include "game/navigation/PlaneData.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace PlaneData {
namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
}  // namespace

engine::Vec3 ReadXY(const nlohmann::json& value, bool mirror, engine::Vec3 fallback) {
  const bool pair = value.is_array() && value.size() >= 2 && value[0].is_number() && value[1].is_number();
  if (!pair) return fallback;
  const float x = value[0].get<float>();
  return {mirror ? -x : x, value[1].get<float>(), 0};
}

engine::Vec3 ReadXY(const nlohmann::json& data, const char* field, bool mirror, engine::Vec3 fallback) {
  return ReadXY(data.value(field, nlohmann::json()), mirror, fallback);
}

float ReadDegrees(const nlohmann::json& data, const char* field, float fallback, bool mirror) {
  const float degrees = data.value(field, fallback);
  // Mirroring swaps left and right but keeps up and down: 30 becomes 150 and 90 stays 90. The
  // fallback is mirrored too, unlike the one in ReadXY.
  return mirror ? 180.0f - degrees : degrees;
}

float DegreesAlong(engine::Vec3 along) { return std::atan2(along.y, along.x) * kDegreesPerRadian; }

}  // namespace PlaneData
