#pragma once
// AdsController: every reward the player asks for goes through ShowRewsrded, the one place where
// all reward sites meet. The reward is granted at once: the action runs inside the call, so the
// caller's code after the call already sees it applied.
//
// Created in the loading scene and kept across scene loads; a second copy removes itself at
// once. The ad mediation service has no desktop counterpart, so nothing is asked of one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

class AdsController : public engine::Behaviour<AdsController> {
 public:
  static inline AdsController* instance = nullptr;

  // The reward of the latest request, dropped when the object that asked for it is destroyed
  // (a level switch takes the level's controllers with it).
  std::function<void()> rewardAction;
  std::string app_key_android;         // the mediation service's application key (a setting)

  void Awake() override;
  void OnDestroy() override;

  // `placement` names the request site; it is accepted for the reward sites' sake and not used.
  // `owner` is the component whose objects the action touches.
  void ShowRewsrded(std::function<void()> action, std::string_view placement, engine::Component* owner = nullptr);
  // The developer menu's rewarded request: no placement, no reward, nothing kept. With no ad
  // service on the desktop it is only counted and logged.
  void CMRV();
  int cmrvRequests = 0;
  // Runs the kept reward again, if its owner is still there.
  void AnswerAgain();
  void OwnerGone(const engine::GameObject& owner);

 private:
  const engine::GameObject* rewardOwner_ = nullptr;
};
