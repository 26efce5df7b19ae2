#pragma once
// DropUIItem: an earned star or gem shown as an icon that flies to its counter. The wallets hold
// the true count at once; the counter only rises by `collectCount` when the icon lands.
//
// The flight starts whenever the icon is activated and runs on real time, so it goes on while
// the game is frozen: from where the icon was placed to where `target` is at launch, over
// `flyTime` seconds. An icon whose flight has no length lands at once. After landing a pooled
// icon deactivates itself so that its maker can launch it again; any other icon is destroyed.
// An icon deactivated in flight never lands.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/economy/BigInteger.h"

class DropUIItem : public engine::Behaviour<DropUIItem> {
 public:
  // Star: the stars wallet's row; Crystall: the gems label; Other: raises onComplete.
  enum class Type { Star = 0, Crystall = 1, Other = 2 };

  float flyTime = 0.6f;
  bool haptic = true;
  engine::Transform* target = nullptr;
  BigInteger collectCount;
  Type type = Type::Star;
  engine::Event<> onComplete;
  bool pooled = false;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }

 private:
  engine::Routine Fly();
  void Land();
};
