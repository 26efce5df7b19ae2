#pragma once
// RateUsController: asks the player, early in the first level, to rate the game: a first bar
// asking for an opinion, then five stars. Four or five stars open the store page; fewer only
// close the prompt. A player who rated, or asked never to be asked, is not asked again.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <string>
#include <vector>

class RateUsController : public engine::Behaviour<RateUsController> {
 public:
  static constexpr float kBlockedRetrySeconds = 2.0f;
  static inline RateUsController* instance = nullptr;

  engine::GameObject* rateUsMenu = nullptr;
  engine::Animator* rateUsAnims = nullptr;
  engine::GameObject* startRateBar = nullptr;
  engine::GameObject* secondRateBar = nullptr;
  bool rated = false;
  bool never = false;
  int rateUsReqLevel = 2;
  std::vector<engine::GameObject*> objectsToWait;  // screens the prompt must not open over
  std::string storePageUrl;                         // from content/services.json
  std::vector<float> requestedDelays;               // seconds of real time, one per request

  void Awake() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  // Asks for the prompt `delay` seconds of real time from now.
  void EnableRateUsMenu(float delay);
  void RateBar();
  void Rate();
  void Later();
  void Never();
  void DisableRateUsMenu();

 private:
  engine::Routine Request(float delay);
  engine::Routine Hide();
  void StoreAnswers() const;
};
