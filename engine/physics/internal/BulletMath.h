#pragma once
// engine/physics/internal/BulletMath: conversions between the engine's math and Bullet's.
// Internal: only .cpp files of engine/physics include it.
#include "engine/core/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine::phys {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline float MaxComponent(Vec3 v) { return std::fmax(v.x, std::fmax(v.y, v.z)); }
inline float MinComponent(Vec3 v) { return std::fmin(v.x, std::fmin(v.y, v.z)); }

}  // namespace engine::phys
