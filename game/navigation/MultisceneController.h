#pragma once
// MultisceneController: the arrows that switch to the neighbouring levels of the island. A
// switch blocks touches, waits for the camera to slide out (0.75 s), moves the session to the
// next or previous level and loads the level scene again, which then starts afresh at that
// level. Moving right does not need the current level to be complete.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

class MultisceneController : public engine::Behaviour<MultisceneController> {
 public:
  enum class SwitchDir { Left = 0, Right = 1 };
  static constexpr float kSwitchDelaySeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.75f;
  static constexpr float kDimmedAlpha = 0.25f;
  static inline MultisceneController* instance = nullptr;
  static inline SwitchDir switchDir = SwitchDir::Right;
  static inline bool switched = false;  // this level scene was reached by a switch

  bool loading = false;    // a switch is under way
  bool canSwitch = false;  // not in the first half second of the scene
  engine::Image* leftImg = nullptr;
  engine::Image* rightImg = nullptr;
  engine::GameObject* topRaycaster = nullptr;  // swallows touches during a switch

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(leftImg);
    map.Remap(rightImg);
    map.Remap(topRaycaster);
  }

  void AddScene();    // the right arrow: the next level
  void MinusScene();  // the left arrow: the previous level

 private:
  engine::Routine AllowSwitchLater();
  engine::Routine Switch(SwitchDir dir);
  static int LevelsOfIsland();
};
