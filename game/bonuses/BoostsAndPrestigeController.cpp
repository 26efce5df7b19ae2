/*
 * Supplies the whole-number factor for payments and runs the popup around it. GetMuls combines the
 * live state of two other controllers on each call and caches nothing. The popup opens through the
 * menu queue, optionally on a chosen tab, and closes through a coroutine.
 */
#include "game/bonuses/BoostsAndPrestigeController.h"

#include "game/bonuses/BoostsController.h"
#include "game/bonuses/PrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/LevelController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/PopupHiding.h"

namespace {
constexpr int kPermanentFactor = 3;
}  // namespace

// With the boost running and a prestige income of 6 the result is 3 * 2 * 6 = 36; with neither
// controller in the scene it is 3.
int BoostsAndPrestigeController::GetMuls() {
  const bool x2 = BoostsController::instance && BoostsController::instance->x2Active;
  // A prestige is bought to raise the island's income: every payment carries its factor once.
  return kPermanentFactor * (x2 ? 2 : 1) * PrestigeController::CurrentIncome();
}

void BoostsAndPrestigeController::Start() {
  if (!LevelController::instance) return;
  const auto& worlds = LevelController::instance->worlds;
  const int island = CrossSceneData::Current().world;
  // Islands count from 1 and the list from 0; an island of 0 or past the end leaves the icons as
  // they are.
  if (island < 1 || island > static_cast<int>(worlds.size())) return;
  const auto& levels = worlds[static_cast<std::size_t>(island - 1)].lvls;
  for (std::size_t i = 0; i < icos.size() && i < levels.size(); ++i) {
    if (icos[i] && levels[i]) icos[i]->sprite = levels[i]->levelIco;
  }
}

void BoostsAndPrestigeController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BoostsAndPrestigeController::OnCloned(const engine::CloneMap& map) {
  map.Remap(switchButtons);
  map.Remap(menu);
  map.Remap(menuAnims);
  for (auto*& image : icos) map.Remap(image);
}

void BoostsAndPrestigeController::EnableMenu() {
  if (menu) MenusQueueController::Show(*menu);
  menuActive = true;
}

void BoostsAndPrestigeController::EnableMenu(int tabId) {
  if (switchButtons) switchButtons->Select(tabId);
  EnableMenu();
}

void BoostsAndPrestigeController::DisableMenu() {
  if (!menuActive) return;
  // Cleared before the animation starts, so a second close request during it does not start
  // another Hide.
  menuActive = false;
  StartCoroutine(Hide());
}

engine::Routine BoostsAndPrestigeController::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  if (menu) menu->SetActive(false);
}
