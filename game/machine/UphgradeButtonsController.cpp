/*
 * Gathers the part buttons under the strip, starts them in order and passes group actions on to
 * them. Awake fills the list that the other methods walk. buttonsCount comes from that list until
 * ReEnebleButtons sets it, and it limits UpgradeAll alone; texts, open counts and clearing cover
 * the whole list.
 */
#include "game/machine/UphgradeButtonsController.h"

#include "game/machine/UpgradeButton.h"

void UphgradeButtonsController::Awake() {
  instance = this;
  const engine::Transform& parent = strip ? *strip : transform();
  upgradeButtons.clear();
  for (const engine::Transform* child : parent.children()) {
    if (auto* button = child->gameObject().GetComponent<UpgradeButton>()) upgradeButtons.push_back(button);
  }
  buttonsCount = static_cast<int>(upgradeButtons.size());
}

void UphgradeButtonsController::Start() {
  // In order: a button reads whether the part before it is open.
  for (UpgradeButton* button : upgradeButtons) button->StartUpdate();
  started_ = true;
}

void UphgradeButtonsController::OnDestroy() {
  // Another strip may have taken the slot in its own Awake; clearing it then would lose that one.
  if (instance == this) instance = nullptr;
}

void UphgradeButtonsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(strip);
  for (auto*& button : upgradeButtons) map.Remap(button);
}

void UphgradeButtonsController::ReEnebleButtons(int count) {
  buttonsCount = count;
  // With count 3 and five buttons, indexes 0 to 2 are shown, 3 and 4 hidden.
  for (std::size_t i = 0; i < upgradeButtons.size(); ++i) {
    upgradeButtons[i]->gameObject().SetActive(static_cast<int>(i) < count);
  }
}

void UphgradeButtonsController::UpgradeAll(int plusLvl) {
  // The stored count is not clamped, so the list's size bounds the loop too.
  for (int i = 0; i < buttonsCount && i < static_cast<int>(upgradeButtons.size()); ++i) {
    UpgradeButton& button = *upgradeButtons[static_cast<std::size_t>(i)];
    if (button.bought) button.UpgrateFromBar(plusLvl);
  }
}

void UphgradeButtonsController::UpdateTexts() {
  for (UpgradeButton* button : upgradeButtons) {
    button->SetPriceText();
    button->SetRevenueText();
  }
}

UpgradeButton* UphgradeButtonsController::GetLastOpen() const {
  for (auto it = upgradeButtons.rbegin(); it != upgradeButtons.rend(); ++it) {
    if ((*it)->bought) return *it;
  }
  return nullptr;
}

int UphgradeButtonsController::OpenCont() const {
  int open = 0;
  for (const UpgradeButton* button : upgradeButtons) open += button->bought ? 1 : 0;
  return open;
}

void UphgradeButtonsController::ClearData() {
  for (UpgradeButton* button : upgradeButtons) button->DeleteData();
}
