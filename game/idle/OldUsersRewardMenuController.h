#pragma once
// OldUsersRewardMenuController: a player whose save of an earlier version was wiped is greeted
// with a gift of gems, once; quitting before collecting keeps the gift for the next start.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

class OldUsersRewardMenuController : public engine::Behaviour<OldUsersRewardMenuController> {
 public:
  static constexpr const char* kKey = "wasOldUser";
  engine::GameObject* revMenu = nullptr;
  engine::Animator* revMenuAnims = nullptr;
  int gemsReward = 200;
  bool canCollect = false;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
  void DisableMenu();

 private:
  engine::Routine Hide();
};
