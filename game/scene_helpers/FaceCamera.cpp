/*
 * Overwrites the world pose each frame from the parent's position alone, ignoring its rotation.
 */
#include "game/scene_helpers/FaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void FaceCamera::LateUpdate() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  transform().SetPosition(parent->position() + offset);
  transform().SetRotation(facing);
}
