#include "game/scene_helpers/LoockAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/scene_helpers/LookRotation.h"

void LoockAtCamera::OnEnable() {
  if (camTransform && !lookedUp_) return;
  engine::Camera* main = engine::Camera::main();
  camTransform = main ? &main->transform() : nullptr;
  lookedUp_ = true;
}

void LoockAtCamera::LateUpdate() {
  // The main camera changes when the ball's view is switched on: follow whichever is drawn.
  if (lookedUp_) {
    engine::Camera* main = engine::Camera::main();
    camTransform = main ? &main->transform() : camTransform;
  }
  if (!camTransform || !camTransform->gameObject().activeInHierarchy()) return;
  const engine::Quat view = camTransform->rotation();
  transform().SetRotation(LookRotation(view * lookDir, view * engine::Vec3{0, 1, 0}));
}
