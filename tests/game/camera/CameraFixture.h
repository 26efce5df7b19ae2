#pragma once
// The real level scene played frame by frame as a window plays it, with scripted fingers.
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraMover.h"
#include "game/machine/LevelController.h"
#include "game/navigation/MultisceneController.h"
#include "support/LevelSceneFixture.h"

#include <string>

namespace camera_tests {
using engine::InputEventType;
using engine::PointerKind;
using engine::Vec2;
using engine::Vec3;

class CameraFixture : public testing_support::LevelSceneFixture {
 protected:
  ~CameraFixture() override {
    engine::Screen::Driver::Reset();
    MultisceneController::switched = false;
  }

  void OpenParts(int n) {
    store_->SetInt("level_button_1_1level1parts", n);
    for (int i = 1; i <= n; ++i) store_->SetInt("level_button_1_1upgradeBut" + std::to_string(i) + "open", 1);
  }
  // Frames as the window plays them: the input module starts each one.
  // Events given after a Play belong to the frame that Play starts next.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      world->Frame(kFrame);
      now += kFrame;
      input().BeginFrame(now);
    }
  }
  // The window reports the mouse as pointer 0, whatever finger number a test gives.
  void Finger(InputEventType type, int id, Vec2 at) {
    input().Process({type, pointerKind == PointerKind::Mouse ? 0 : id, pointerKind, at, now});
  }
  // A finger sliding from `from` by `by` in `steps` frames, still down at the end.
  void Slide(int id, Vec2 from, Vec2 by, int steps) {
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Finger(InputEventType::PointerMove, id, from + by * t);
      Play(1);
    }
  }
  engine::InputSystem& input() { return world->GetModule<engine::InputSystem>(); }
  CameraMover& mover() { return *CameraMover::instance; }
  Level& level() { return *LevelController::instance->currLevel; }
  engine::Camera& camera() { return *engine::Camera::main(); }

  int64_t now = 0;
  PointerKind pointerKind = PointerKind::Touch;  // one finger's gestures play the same with the mouse
};

}  // namespace camera_tests
