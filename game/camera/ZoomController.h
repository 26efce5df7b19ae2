#pragma once
// ZoomController: the zoom button of the ball's view, easing the camera between a close and a
// wide field of view at a steady number of degrees per second.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ZoomController : public engine::Behaviour<ZoomController> {
 public:
  engine::Image* zoomImg = nullptr;
  const engine::Sprite* zoomInSprite = nullptr;
  const engine::Sprite* zoomOutSprite = nullptr;
  float zoomSpeed = 60;  // degrees per second
  float zoomInVal = 35;  // fields of view, degrees
  float ZoomOutVal = 60;
  engine::Camera* cam = nullptr;
  bool zoom = true;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(zoomImg);
    map.Remap(cam);
  }

  void ChangeZoom() { zoom = !zoom; }
};
