#pragma once
// engine/physics/internal/ShapeFactory: Bullet shapes from collider dimensions.
//
// Scale is baked into the dimensions (no local scaling on shapes), so the shape a collider is
// built with is exactly what queries and contacts see. Collision margins are kept inside the
// dimensions where Bullet allows it (boxes, cylinders) and shrunk for thin shapes: Bullet's
// default 4 cm would swallow a 5 mm-thick board.
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace engine::phys {

struct ColliderRecord;

class ShapeFactory {
 public:
  // Fills record.shape (and the mesh storage, inner radius and volume) for `collider` at
  // `scale`, the object's lossyScale. `forceConvex` builds a hull for a triangle mesh.
  static void Build(const Collider& collider, Vec3 scale, bool forceConvex, ColliderRecord& record);
};

}  // namespace engine::phys
