/*
 * Decides whether one level on the map can be played, shows that on its button and card, and hands
 * the chosen level to the session. StartUpdate must run before the other calls: it finds the
 * island and sets the state that Begin checks. TriggerPopup opens the card, HideOwnPopup or
 * DropPopup closes it, and Play and Replay both end in Begin. Progress lives in the store under
 * keys built from the level and island numbers, so it outlasts the scene.
 */
#include "game/navigation/LevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/CrossSceneData.h"
#include "game/navigation/LevelMenuController.h"
#include "game/navigation/MultisceneController.h"
#include "game/navigation/ScrollSnaper.h"
#include "game/navigation/World.h"
#include "game/navigation/Worlds.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/LanguageController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

using OptionalUi::Show;

void LevelButton::OnCloned(const engine::CloneMap& map) {
  map.Remap(myWorld);
  map.Remap(button);
  map.Remap(popupObj);
  map.Remap(popupAnims);
  map.Remap(popupText);
  map.Remap(playButt);
  map.Remap(replayButt);
  map.Remap(continueButt);
  map.Remap(closedButt);
  map.Remap(buttImg);
  map.Remap(gearsBar);
  map.Remap(plusGears);
  map.Remap(levelNameRect);
}

std::string LevelButton::Caption(int lvl, bool chinese) {
  return chinese ? "第" + std::to_string(lvl) + "关" : "LEVEL " + std::to_string(lvl);
}

void LevelButton::StartUpdate() {
  // Prefix of the button's saved values: level 2 of island 3 gives "level_button_2_3". Changing
  // the format would orphan existing progress.
  key = "level_button_" + std::to_string(lvl) + "_" + std::to_string(world);
  // Without an assigned island, looks exactly two levels up the hierarchy. This precedes
  // UpdateState, which reads myWorld.
  if (!myWorld) {
    const engine::Transform* parent = transform().parent();
    const engine::Transform* island = parent ? parent->parent() : nullptr;
    if (island) myWorld = island->gameObject().GetComponent<World>();
  }
  UpdateState();
  const auto& store = engine::Store();
  // The hint shows on open levels until Begin first stores firstPlayFromLevelMenu as 1.
  const bool hint = state == State::open && store.GetInt("firstPlayFromLevelMenu", 0) == 0;
  Show(gearsBar, hint);
  if (hint) transform().SetAsLastSibling();
  if (store.GetInt(key + "alreadyFinished", 0) == 1) {
    Show(plusGears, false);
    if (levelNameRect) levelNameRect->anchoredPosition.x = 0;
  }
  // Each call subscribes again, so StartUpdate should run once per button.
  if (myWorld) myWorld->onBuy.Subscribe([this] { UpdateState(); });
}

void LevelButton::UpdateState() {
  const auto& store = engine::Store();
  const bool islandOpen = myWorld && (myWorld->isOpen || myWorld->open);
  const bool firstPartBought = store.GetInt(key + "upgradeBut" + std::to_string(1) + "open", 0) == 1;
  // Level 1 needs no bought part once its island is open, live or in the store; level 2 of the
  // same island still waits for its first part.
  const bool opensIsland = lvl == 1 && (islandOpen || store.GetInt("world_" + std::to_string(world) + "open", 0) == 1 ||
                                        world == 1);
  state = firstPartBought || opensIsland ? State::open : State::closed;
  if (buttImg) buttImg->sprite = state == State::open ? openSprite : closedSprite;
  OptionalUi::SetText(popupText, Caption(lvl, LanguageController::IsChinese()));
  Show(playButt, state == State::open);
  Show(replayButt, false);
  Show(continueButt, false);
  Show(closedButt, state == State::closed);
}

void LevelButton::TriggerPopup() {
  // A card already up is left alone, but one playing its hide may be reopened.
  if (popupObj && popupObj->activeInHierarchy() && !(popupAnims && popupAnims->IsInState("hide"))) return;
  if (myWorld && myWorld->popup && ScrollSnaper::instance) ScrollSnaper::instance->SetFollowPos(*myWorld->popup);
  if (Worlds::instance) Worlds::instance->DisablePopups();
  if (myWorld) myWorld->EnablePopup(*this);
  if (!popupObj) return;
  // Stops a pending Hide, which would otherwise switch the reopened card off when it finished.
  StopAllCoroutines();
  // Over any other card of the island.
  popupObj->transform().SetAsLastSibling();
  // Off then on, so a card caught mid-hide is enabled afresh.
  popupObj->SetActive(false);
  popupObj->SetActive(true);
}

void LevelButton::Play() { Begin(false); }

void LevelButton::Replay() {
  // Clears only the "finished" mark; bought parts stay, so the level remains open.
  engine::Store().SetInt(key + "finished", 0);
  Begin(true);
}

void LevelButton::Begin(bool replay) {
  if (state != State::open) return;
  auto& store = engine::Store();
  store.SetInt("onelevelfinished", 1);
  store.SetInt("firstPlayFromLevelMenu", 1);
  CrossSceneData& session = CrossSceneData::Current();
  session.world = world;
  // An unnamed island 3 is passed on as "world3".
  session.worldName = myWorld && !myWorld->worldName.empty() ? myWorld->worldName : "world" + std::to_string(world);
  if (myWorld) {
    if (const auto currency = CurrencySettings::Default().GetCurrencyByType(myWorld->currencyType)) session.currency = *currency;
    // Not left to an earlier island start of this run: a level started first needs its table too.
    session.worldEconomyData = myWorld->economyData;
  }
  session.restart = replay;
  session.SetLevel(lvl);
  MultisceneController::switched = false;
  store.SetInt(key + "continued", 1);
  // The session fields are filled before this call, so the game loads with the chosen level.
  if (LevelMenuController::instance) LevelMenuController::instance->LoadGame();
  if (TreckEventsController::instance) TreckEventsController::instance->TreckLocationOpen();
}

void LevelButton::HideOwnPopup() {
  if (!popupObj || !popupObj->activeSelf()) return;
  // Its island popup is gone already: nothing plays the hide, so nothing would end it.
  if (!popupObj->activeInHierarchy()) return DropPopup();
  StartCoroutine(Hide());
}

void LevelButton::DropPopup() {
  StopAllCoroutines();
  if (popupObj) popupObj->SetActive(false);
}

engine::Routine LevelButton::Hide() {
  co_await PopupHiding::PlayHide(popupAnims);
  // No null check needed: HideOwnPopup starts this only with a popup.
  popupObj->SetActive(false);
}
