#pragma once
// MenusQueueController: shows the popups that open on their own timing one at a time.
//
// A popup handed to AddMenu is activated within a frame when no queued popup is open, otherwise
// right after the open one (and every popup queued before it) has closed. "Open" means active in
// the hierarchy, so a popup whose parent is inactive is skipped at once instead of holding the
// queue. Popups that are activated directly do not hold the queue. Queued popups must live as
// long as the scene.
#include "engine/core/Component.h"

#include <deque>

class MenusQueueController : public engine::Behaviour<MenusQueueController> {
 public:
  static inline MenusQueueController* instance = nullptr;

  std::deque<engine::GameObject*> queue;
  engine::GameObject* lastMenu = nullptr;

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDestroy() override;

  // No duplicate check: a popup added twice is shown twice in a row.
  void AddMenu(engine::GameObject& menu) { queue.push_back(&menu); }
  // Through the queue when the scene has one, otherwise at once.
  static void Show(engine::GameObject& menu);
  // What a player-facing opener calls: a popup already open (its hide included) or waiting in
  // the queue is left as it is, so a second tap cannot line up a copy that outlives its close.
  // False when nothing was queued.
  static bool ShowOnce(engine::GameObject& menu);
  static bool IsOpenOrQueued(const engine::GameObject& menu);

 private:
  engine::Routine ShowQueued();
  bool LastMenuOpen() const { return lastMenu && lastMenu->activeInHierarchy(); }
};
