#pragma once
// engine/render/Matrix4: a 4x4 float matrix for cameras and drawing.
//
// Column-major (m[column * 4 + row]), the order the GPU takes, so a matrix uploads as it is.
// Points are columns: a matrix applies to a point on its right, and A * B means "B, then A".
// The world is left-handed as the game sees it (x right, y up, a camera looks along +z); the
// projections below map that straight onto the GPU's clip space, so no axis is flipped anywhere.
#include "engine/core/Math.h"

namespace engine {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(Vec3 t);
  static Mat4 Scale(Vec3 s);
  static Mat4 Rotation(Quat q);
  // Translation * Rotation * Scale: what a Transform does to its local points.
  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
  // Vertical field of view in degrees; depth from `nearPlane` (clip -1) to `farPlane` (clip 1).
  static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  // A box `halfHeight` x aspect wide either side of the view axis.
  static Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
  // Screen pixels (origin bottom-left) to clip space, for the interface.
  static Mat4 PixelSpace(float width, float height);

  friend Mat4 operator*(const Mat4& a, const Mat4& b);
  Vec4 operator*(Vec4 v) const;

  // With the perspective divide.
  Vec3 MultiplyPoint(Vec3 p) const;
  // Affine matrices only: no divide.
  Vec3 MultiplyPoint3x4(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;

  // The general inverse; the identity for a singular matrix.
  Mat4 Inverse() const;
};

}  // namespace engine
