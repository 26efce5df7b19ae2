#pragma once
// CameraPath: a closed chain of camera poses around a machine. A factor counts points: its whole
// part picks the segment, its fraction the place between that point and the next, and it wraps
// around the chain, so a camera that keeps drifting goes round and round.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <vector>

class CameraPath : public engine::Behaviour<CameraPath> {
 public:
  struct Point {
    engine::Vec3 position;  // local to this object
    engine::Quat rotation;  // local to this object
  };

  std::vector<Point> points;
  engine::Transform* camera = nullptr;  // what PlaceCamera moves

  // The world pose a camera would have at `factor`. With no points: this object's pose.
  engine::Vec3 PositionAt(float factor) const;
  engine::Quat RotationAt(float factor) const;
  void PlaceCamera(float factor) const;

  void OnCloned(const engine::CloneMap& map) override { map.Remap(camera); }

 private:
  struct Span {
    std::size_t from, to;
    float t;
  };
  Span SpanAt(float factor) const;
};
