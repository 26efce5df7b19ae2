#pragma once
// engine/render/MeshPrimitives: builders of the unit primitive meshes (see Mesh.h for sizes).
// Most code wants the shared copies from Mesh::Primitive; these make new ones.
#include "engine/render/Mesh.h"

namespace engine::primitives {

Mesh Box();
Mesh Cylinder(int segments);
Mesh Sphere(int segments, int rings);
Mesh Quad();

}  // namespace engine::primitives
