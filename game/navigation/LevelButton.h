#pragma once
// LevelButton: one level on the map. Open once the level's first part was bought, or as level
// 1 of an open island (level 1 of island 1 always); its popup plays or replays the level.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

class World;

class LevelButton : public engine::Behaviour<LevelButton> {
 public:
  enum class State { open = 0, closed = 1, finished = 2, continued = 3 };

  int lvl = 1;
  int world = 1;
  std::string key;
  State state = State::closed;
  World* myWorld = nullptr;

  engine::Button* button = nullptr;
  engine::GameObject* popupObj = nullptr;
  engine::Animator* popupAnims = nullptr;
  engine::Text* popupText = nullptr;
  engine::GameObject* playButt = nullptr;
  engine::GameObject* replayButt = nullptr;
  engine::GameObject* continueButt = nullptr;
  engine::GameObject* closedButt = nullptr;
  engine::Vec2 popupOffset{};
  engine::Image* buttImg = nullptr;
  const engine::Sprite* openSprite = nullptr;
  const engine::Sprite* closedSprite = nullptr;
  engine::GameObject* gearsBar = nullptr;
  engine::GameObject* plusGears = nullptr;
  engine::RectTransform* levelNameRect = nullptr;

  void Awake() override { key = "level_button_" + std::to_string(lvl) + "_" + std::to_string(world); }
  void OnCloned(const engine::CloneMap& map) override;

  // Called by the island's LevelButtonsController when the map starts.
  void StartUpdate();
  void UpdateState();
  void TriggerPopup();
  void Play();
  void Replay();
  void HideOwnPopup();
  void DropPopup();  // at once, without its hide animation
  static std::string Caption(int lvl, bool chinese);

 private:
  void Begin(bool replay);
  engine::Routine Hide();
};
