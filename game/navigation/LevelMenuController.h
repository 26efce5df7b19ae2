#pragma once
// LevelMenuController: the map scene's own settings and the way into a level. The level scene
// is loaded in the background once the player has chosen a level (its builder reads the
// chosen island and level) and goes live behind the loading overlay.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

#include <memory>

class LevelMenuController : public engine::Behaviour<LevelMenuController> {
 public:
  static inline LevelMenuController* instance = nullptr;
  static constexpr float kOverlaySeconds = 0.75f;

  engine::Text* gearsText = nullptr;
  engine::GameObject* loadingMenu = nullptr;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(gearsText);
    map.Remap(loadingMenu);
  }

  void LoadGame();
  bool loading() const { return static_cast<bool>(ao_); }

 private:
  engine::Routine Activate();
  std::shared_ptr<engine::SceneLoad> ao_;
};
