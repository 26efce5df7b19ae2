#pragma once
// PlaneData: places and directions in the machine's plane as level and part files give them:
// [x, y] pairs and degrees (0 = right, 90 = up). A mirrored part reads both mirrored about the
// vertical through its middle.
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

namespace PlaneData {

// [x, y] in a part; anything but a pair of numbers reads as `fallback` (never mirrored).
engine::Vec3 ReadXY(const nlohmann::json& value, bool mirror, engine::Vec3 fallback = {});
// The same for `data[field]`.
engine::Vec3 ReadXY(const nlohmann::json& data, const char* field, bool mirror, engine::Vec3 fallback = {});
float ReadDegrees(const nlohmann::json& data, const char* field, float fallback, bool mirror);
// The turn about the depth axis, in degrees, that lays the x axis along `along`: how a board
// from one point to another stands.
float DegreesAlong(engine::Vec3 along);

}  // namespace PlaneData
