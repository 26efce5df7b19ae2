/*
 * Runs one endless coroutine that takes popups from the front of the queue, activates each and
 * waits until it is no longer active before taking the next. Static callers reach the queue
 * through the instance.
 */
#include "game/ui/MenusQueueController.h"

#include <algorithm>

void MenusQueueController::OnEnable() { StartCoroutine(ShowQueued()); }

void MenusQueueController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MenusQueueController::Show(engine::GameObject& menu) {
  if (instance) {
    instance->AddMenu(menu);
  } else {
    // No queue exists here, so nothing would ever activate the popup later.
    menu.SetActive(true);
  }
}

bool MenusQueueController::IsOpenOrQueued(const engine::GameObject& menu) {
  if (menu.activeInHierarchy()) return true;
  if (!instance) return false;
  const auto& waiting = instance->queue;
  return std::find(waiting.begin(), waiting.end(), &menu) != waiting.end();
}

bool MenusQueueController::ShowOnce(engine::GameObject& menu) {
  if (IsOpenOrQueued(menu)) return false;
  Show(menu);
  return true;
}

engine::Routine MenusQueueController::ShowQueued() {
  while (true) {
    while (!queue.empty()) {
      lastMenu = queue.front();
      queue.pop_front();
      lastMenu->SetActive(true);
      if (LastMenuOpen()) co_await engine::WaitWhile{[this] { return LastMenuOpen(); }};
    }
    // Gives up the frame once the queue is empty; without it the outer loop would spin forever.
    co_await engine::NextFrame{};
  }
}
