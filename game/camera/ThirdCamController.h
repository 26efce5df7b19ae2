#pragma once
// ThirdCamController: the camera button of the level screen, switching between the machine view
// and the view from behind a ball. It does nothing while a tutorial runs (the tutorial points at
// the machine as the main camera shows it), and the view is not kept across scenes.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ThirdCamController : public engine::Behaviour<ThirdCamController> {
 public:
  static inline ThirdCamController* instance = nullptr;

  engine::GameObject* ball = nullptr;     // the ball-side pieces of the view, shown with it
  engine::GameObject* cam3rdP = nullptr;  // the third-person rig
  engine::Image* buttImg = nullptr;
  const engine::Sprite* activeSprite = nullptr;
  const engine::Sprite* notActiveSprite = nullptr;
  bool onView = false;
  // Only the main camera is drawn: it steps aside while the ball's camera is on.
  engine::Camera* mainCamera = nullptr;
  engine::GameObject* zoomButton = nullptr;  // the zoom toggle belongs to the ball's view

  void Awake() override { instance = this; }
  void Start() override { Show(); }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(ball);
    map.Remap(cam3rdP);
    map.Remap(buttImg);
    map.Remap(mainCamera);
    map.Remap(zoomButton);
  }

  void EnableDisable();

 private:
  void Show();
};
