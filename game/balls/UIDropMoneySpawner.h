#pragma once
// UIDropMoneySpawner: the floating earnings texts: "+", the current currency's coin icon and the
// amount, one for every payment of the running game.
//
// The texts are pooled (FeedbackPool): kStartTexts copies of `dropMoney` are made when the level
// starts, next to the template, and more only when every one is on screen. Showing a text writes
// into the copy's own string, so once the pool and the strings have grown, a payment allocates
// nothing. Nothing shows while the player is away (DreamControler).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/balls/DropMoney.h"
#include "game/balls/FeedbackPool.h"

#include <string_view>

class UIDropMoneySpawner : public engine::Behaviour<UIDropMoneySpawner> {
 public:
  // A busy machine shows about twenty at once; a few more keep steady play from growing the pool.
  static constexpr int kStartTexts = 24;
  static inline UIDropMoneySpawner* instance = nullptr;

  engine::GameObject* dropMoney = nullptr;  // template in the screen layout; text in its second child
  engine::Color normalColor = engine::Color::White();
  engine::Color goldColor{1.0f, 0.82f, 0.2f, 1};
  float normalSize = 36;
  float goldSize = 48;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(dropMoney); }

  // `text` is an amount already formatted for display; `gold` picks the look of bonus payouts.
  // The text shows where the template is laid out, or, given a point of the machine, over that
  // point as the main camera sees it.
  void SpawnNew(std::string_view text, bool gold);
  void SpawnNew(std::string_view text, bool gold, engine::Vec3 worldPoint);
  void Enqueue(DropMoney& obj) { pool_.Return(obj); }

  std::size_t madeCount() const { return pool_.madeCount(); }
  std::size_t waitingCount() const { return pool_.idleCount(); }
  int spawned() const { return spawned_; }

 private:
  void Write(engine::Text& label, std::string_view amount, bool gold) const;
  DropMoney* Show(std::string_view text, bool gold, const engine::Vec3* worldPoint);
  // The canvas point over `world`, or false when it cannot be seen (behind the camera, no
  // camera or screen yet, as in headless runs).
  bool CanvasPointOf(engine::Vec3 world, engine::Vec3& canvasPoint) const;
  // `item`, just placed, moved down a line at a time while it would cover a text showing.
  void KeepClearOfShownTexts(DropMoney& item, bool gold) const;

  FeedbackPool<DropMoney> pool_;
  int spawned_ = 0;
};
