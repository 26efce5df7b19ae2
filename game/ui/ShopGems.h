#pragma once
// ShopGems: the shop's gems tab. Free gems through a reward once per cooldown, and a one-time
// gift for visiting the game's social page.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "game/ui/DropUIItemPool.h"
#include "game/ui/timer.h"

#include <string>

class ShopGems : public engine::Behaviour<ShopGems> {
 public:
  static constexpr int kSocialGiftGems = 20;
  static constexpr const char* kSocialKey = "instagram_refed";

  int freeCountValue = 20;
  timer* freeTimer = nullptr;
  engine::Button* freeButt = nullptr;
  engine::GameObject* instagrammButton = nullptr;
  engine::GameObject* flyGem = nullptr;
  engine::Transform* gemSpawnTransform = nullptr;
  float gemSpawnRadius = 40;
  engine::Transform* gemTransform = nullptr;
  std::string socialPageUrl;  // a setting: content/services.json

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  void GetFreeGems();
  void RefToInstagram();
  void SpawnNewGem(int collectCount);

 private:
  engine::Routine CheckFree();
  engine::Routine SocialGiftLater();
  void Gift(int gems);

  DropUIItemPool icons_;
};
