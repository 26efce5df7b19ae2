#include "game/ui/MenusQueueController.h"

void MenusQueueController::OnEnable() { StartCoroutine(ShowQueued()); }

void MenusQueueController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MenusQueueController::Show(engine::GameObject& menu) {
  if (instance) {
    instance->AddMenu(menu);
  } else {
    menu.SetActive(true);
  }
}

engine::Routine MenusQueueController::ShowQueued() {
  while (true) {
    while (!queue.empty()) {
      lastMenu = queue.front();
      queue.pop_front();
      lastMenu->SetActive(true);
      if (LastMenuOpen()) co_await engine::WaitWhile{[this] { return LastMenuOpen(); }};
    }
    co_await engine::NextFrame{};
  }
}
