#include "game/balls/UIDropMoneySpawner.h"

#include "game/bonuses/DreamControler.h"

void UIDropMoneySpawner::SpawnNew(const std::string& text, bool /*gold*/) {
  if (DreamControler::IsDreaming()) return;
  ++spawned_;
  lastText_ = text;  // reuses its capacity: no allocation per payment once warm
}
