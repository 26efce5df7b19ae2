#pragma once
// engine/core/Math: the small vector types the engine and the game share.
//
// Kept free of any library type so that game code never sees the physics or drawing libraries.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return a += b; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return a -= b; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return a *= s; }
  friend Vec3 operator*(float s, Vec3 a) { return a *= s; }
  friend bool operator==(Vec3, Vec3) = default;

  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  float Length() const { return std::sqrt(Dot(*this, *this)); }
  Vec3 Normalized() const {
    const float len = Length();
    return len > 1e-6f ? *this * (1.0f / len) : Vec3{};
  }
};

// Unit quaternion; rotations compose as a * b = "b, then a".
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(Quat, Quat) = default;

  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = 2.0f * Vec3::Cross(u, v);
    return v + q.w * t + Vec3::Cross(u, t);
  }
  Quat Inverse() const { return {-x, -y, -z, w}; }

  static Quat AngleAxis(float degrees, Vec3 axis) { return AngleAboutUnit(degrees, axis.Normalized()); }
  // The same for an axis already of length 1 (a unit axis comes out of Normalized unchanged).
  static Quat AngleAboutUnit(float degrees, Vec3 unitAxis) {
    const float half = degrees * 3.14159265358979f / 360.0f;
    const Vec3 a = unitAxis * std::sin(half);
    return {a.x, a.y, a.z, std::cos(half)};
  }
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Along the shorter arc from a (t = 0) to b (t = 1); t is clamped to 0 ... 1.
  static Quat Slerp(Quat a, Quat b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    float cosine = Dot(a, b);
    if (cosine < 0) {  // q and -q are the same rotation; take the nearer one
      b = {-b.x, -b.y, -b.z, -b.w};
      cosine = -cosine;
    }
    float wa = 1 - t, wb = t;
    if (cosine < 0.9995f) {  // nearly equal rotations blend linearly, free of 0 / 0
      const float angle = std::acos(cosine);
      const float s = std::sin(angle);
      wa = std::sin((1 - t) * angle) / s;
      wb = std::sin(t * angle) / s;
    }
    Quat q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    const float n = std::sqrt(Dot(q, q));
    return {q.x / n, q.y / n, q.z / n, q.w / n};
  }
  // Rotation about z, then x, then y, in degrees.
  static Quat Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
  }
};

}  // namespace engine
