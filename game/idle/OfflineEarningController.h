#pragma once
// OfflineEarningController: what the island earned while the player was away.
//
// When the level scene comes back to the player (its start, a return from the background) the
// time the ticker measured is paid at a share of the island's online income: up to three
// hours, in whole minutes, times the boost multiplier. A popup offers the amount, or three
// times as much through a rewarded request. It also keeps the island's passive income per
// minute under "<world>passive", which the map reads, and shows it per second.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

#include <string>

class OfflineEarningController : public engine::Behaviour<OfflineEarningController> {
 public:
  static constexpr double kMaxMinutes = 180;
  static constexpr float kPopupDelaySeconds = 0.5f;
  static constexpr float kCloseButtonDelaySeconds = 2.0f;
  static constexpr float kRefreshSeconds = 0.5f;
  static inline OfflineEarningController* instance = nullptr;

  float percFromOnlineRev = 0.5f;  // a fraction: 0.5 pays half; set with the scene
  engine::GameObject* offlineMenu = nullptr;
  engine::Animator* offlineMenuAnims = nullptr;
  engine::GameObject* exitButt = nullptr;
  engine::Text* earningsText = nullptr;
  engine::Text* x2EarningsText = nullptr;
  engine::Text* lvlText = nullptr;
  engine::Text* awayText = nullptr;  // how long the player was away
  engine::ParticleSystem* coinsRainParticle = nullptr;
  engine::Text* offlineEarningPerMinuteText = nullptr;  // shows the rate per second

  BigInteger rev;  // the plain amount of the pending popup
  bool lostFocus = false;
  bool started = false;
  bool canCollect = true;
  bool updating = false;

  void Awake() override { instance = this; }
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // The share as the whole percentage every reader uses, taken in single precision, so the
  // upgrade menu shows exactly the rate that will be paid.
  int PassivePercent() const { return static_cast<int>(percFromOnlineRev * 100.0f); }

  void UpdateOfflineEarnings();
  void SetOfflineEarningPerMinuteText();
  void DisableOfflineBar();  // the close button: collects the plain amount
  void GetX2Coins();         // the reward button: collects three times as much

  static std::string PassiveKey(int world);
  // "Away for 2 h 5 min" (or its Chinese), in whole minutes.
  static std::string AwayFor(double seconds);

 private:
  static const BigInteger& TotalRevenue();
  void Collect(const BigInteger& amount);
  engine::Routine ShowPopup();
  engine::Routine Hide();
  engine::Routine Begin();

  BigInteger perSecond_, scratch_;  // kept, so the twice-a-second refresh does not allocate
  std::string text_;
};
