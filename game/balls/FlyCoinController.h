#pragma once
// FlyCoinController: the flying coin. Every so often a coin drifts across the level screen for
// 20 s; tapping it offers ten minutes of the island's online income through a rewarded request,
// and a result popup shows the sum (the shop uses that popup too). Closing the result rains coins.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

namespace engine {
class RectTransform;
}

class FlyCoinController : public engine::Behaviour<FlyCoinController> {
 public:
  static constexpr float kFirstWaitSeconds = 20.0f;
  static constexpr float kWaitSeconds = 45.0f;
  static constexpr float kOutSeconds = 20.0f;
  static constexpr float kExitButtonDelaySeconds = 2.0f;
  static inline FlyCoinController* instance = nullptr;

  engine::GameObject* coinButt = nullptr;  // the coin; its scale shows or hides it
  engine::Button* coinButton = nullptr;
  engine::GameObject* popupMenu = nullptr;
  engine::Animator* popupAnims = nullptr;
  engine::Text* collectText = nullptr;
  engine::GameObject* exitButt = nullptr;
  engine::GameObject* revMenu = nullptr;
  engine::Animator* revMenuAnims = nullptr;
  engine::Text* revText = nullptr;
  engine::ParticleSystem* coinsRain = nullptr;
  engine::Vec2 abTestTransform{};
  BigInteger rev;
  bool active = false;  // the coin is out
  bool canCollect = true;
  bool offerOpen = false;  // the offer is shown or queued and has not paid yet
  engine::Vec2 targetPos{};

  static bool IsActive() { return instance && instance->active; }
  void Awake() override { instance = this; }
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void ShowPopup();  // the coin
  void Collect();    // the offer's accept button
  void Exit();       // the offer's close button
  void DisableMenu();  // the result's close button
  void EnableRevMenu(const BigInteger& amount);
  void SetTargetPos();

 private:
  void RestartCycle();
  engine::Routine Cycle();
  engine::Routine ShowExitLater();
  engine::Routine HideOffer();
  engine::Routine HideResult();

  engine::RoutineId cycle_{};
  engine::ComponentLookup<engine::RectTransform> coinButtRect_;  // reached every frame
};
