/*
 * Start restores whether the island is owned and sets its lock pieces, buttons and price to match.
 * From then on there are two separate paths: a locked island goes through TriggerPopup and Open,
 * an owned one through EnablePopup and Play. Both popups close through the same Hide coroutine,
 * which lets the animation finish before switching the object off. Ownership, first-play marks and
 * passive income live in the key-value store, so they outlast the scene.
 */
#include "game/navigation/World.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/bonuses/PrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/SpentTime.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/navigation/LevelButton.h"
#include "game/navigation/LevelButtonsController.h"
#include "game/navigation/LevelMenuController.h"
#include "game/navigation/LevelMenuStarsController.h"
#include "game/navigation/MultisceneController.h"
#include "game/navigation/ScrollSnaper.h"
#include "game/navigation/Worlds.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using OptionalUi::Show;

namespace {
int StarId(CurrencySettings::CurrencyType type) { return CurrencySettings::GetCurrencyIdByType(type); }

std::string StarAmount(int id, const BigInteger& stars) {
  // Stars are multiplied by 100 for display only; prices and balances are compared unscaled. The
  // star icons start four sprites in, so currency id 0 shows sprite 4.
  return "<sprite=" + std::to_string(id + 4) + ">" + StringFormats::FormatBigInt(stars * BigInteger(100), 3);
}
}  // namespace

void World::OnCloned(const engine::CloneMap& map) {
  // Points a copy at its own popups, texts and buttons; without this it would drive those of the
  // island it was copied from.
  map.Remap(closedObj);
  map.Remap(lockBar);
  map.Remap(comingSoonObj);
  map.Remap(openPopup);
  map.Remap(openPopupAnims);
  map.Remap(popupPriceText);
  map.Remap(openButton);
  map.Remap(lockedAnims);
  map.Remap(popup);
  map.Remap(popupAnims);
  map.Remap(offlineEarnText);
  map.Remap(offlineEarnCounter);
  map.Remap(playButt);
  map.Remap(priceText);
  map.Remap(tutorFinger);
  map.Remap(levelButtonsController);
}

void World::Start() {
  key = "world_" + std::to_string(worldNum);
  auto& store = engine::Store();
  // An island is open if it is marked so in its setup or was bought in an earlier session.
  isOpen = open || store.GetInt(key + "open", 0) == 1;
  Show(tutorFinger, store.GetInt("firstPlayFromLevelMenu", 0) == 0);
  if (!isOpen) currPrice = price;
  ShowLockState();
  UpdatePrice();
}

void World::ShowLockState() {
  Show(closedObj, !isOpen);
  Show(lockBar, !isOpen && hasLevels());
  // The price bar and this caption exclude each other: which one a closed island shows depends on
  // whether it has levels.
  Show(comingSoonObj, !isOpen && !hasLevels());
  SetButtonsTouchable(isOpen);
}

void World::SetButtonsTouchable(bool touchable) {
  if (!levelButtonsController) return;
  for (LevelButton* button : levelButtonsController->levelButtons) {
    if (button->button) button->button->interactable = touchable;
  }
}

void World::UpdatePrice() {
  if (isOpen || !priceText) return;
  priceText->text = StarAmount(StarId(priceCurrencyType), currPrice);
}

bool World::StarsSuffice() const {
  return StarsBarControlle::GetStarsCount(StarId(priceCurrencyType)) >= currPrice;
}

void World::TriggerPopup() {
  if (isOpen || !hasLevels() || !openPopup) return;
  // A popup that is still playing its hide animation counts as closed, so a tap then opens it
  // again, while a tap on a fully shown one closes it.
  if (openPopup->activeSelf() && !(openPopupAnims && openPopupAnims->IsInState("hide"))) return HidePopup();
  if (ScrollSnaper::instance) ScrollSnaper::instance->SetFollowPos(*openPopup);
  if (Worlds::instance) Worlds::instance->DisablePopups();
  const bool enough = StarsSuffice();
  const int id = StarId(priceCurrencyType);
  if (popupPriceText) {
    popupPriceText->color = enough ? aPriceTextColor : dPriceTextColor;
    popupPriceText->text = StarAmount(id, StarsBarControlle::GetStarsCount(id)) + "/" + StarAmount(id, currPrice);
  }
  if (openButton) openButton->interactable = enough;
  // A Hide still waiting on its animation would otherwise switch the popup off shortly after it
  // reopens.
  StopAllCoroutines();
  Restart(openPopup);
}

void World::Open() {
  // Checked again here, because the balance may have changed since the popup set its button.
  if (isOpen || !hasLevels() || !StarsSuffice()) return;
  auto& store = engine::Store();
  // The count starts from 1 when nothing is stored, so the first purchase writes 2.
  store.SetInt("worldsBought", store.GetInt("worldsBought", 1) + 1);
  store.SetInt(key + "open", 1);
  isOpen = true;
  ShowLockState();
  StarsBarControlle::WithdrawStars(StarId(priceCurrencyType), price);
  if (LevelMenuStarsController::instance) LevelMenuStarsController::instance->Refresh();
  if (lockedAnims) lockedAnims->SetTrigger("unlock");
  HidePopup();
  onBuy.Invoke();
  if (Worlds::instance) Worlds::instance->UpdateWorldsPrice();
}

void World::EnablePopup(LevelButton& levelButton) {
  if (!popup) return;
  StopAllCoroutines();
  Restart(popup);
  currLevelBNutton = &levelButton;
  // The card's own play button stands in for this one when the level is open.
  Show(playButt, levelButton.state != LevelButton::State::open);
  const std::string icon = "<sprite=" + std::to_string(StarId(currencyType)) + ">";
  if (offlineEarnCounter) {
    offlineEarnCounter->prefix = icon;
    offlineEarnCounter->Jump(BigInteger(0));
    offlineEarnCounter->CountTo(AwayEarnings(worldNum));
  } else {
    OptionalUi::SetText(offlineEarnText, icon + StringFormats::FormatBigInt(AwayEarnings(worldNum), 3));
  }
  Show(tutorFinger, false);
}

void World::Play() {
  // The level button is remembered by EnablePopup, so without an earlier call to it this does
  // nothing.
  if (!currLevelBNutton || !hasLevels()) return;
  auto& store = engine::Store();
  store.SetInt("firstPlayFromLevelMenu", 1);
  // The session carries the island's choice over to the game scene, so it has to be filled before
  // LoadGame is called.
  CrossSceneData& session = CrossSceneData::Current();
  session.world = currLevelBNutton->world;
  session.worldName = worldName;
  const auto currency = CurrencySettings::Default().GetCurrencyByType(currencyType);
  if (currency) session.currency = *currency;
  session.worldEconomyData = economyData;
  session.restart = false;
  session.SetLevel(1);
  MultisceneController::switched = false;
  if (LevelMenuController::instance) LevelMenuController::instance->LoadGame();
  const std::string opened = "loc_open" + worldName;
  // The location event is sent at most once per island name, and the mark is stored even if no
  // tracker is present.
  if (store.GetInt(opened, 0) == 0) {
    store.SetInt(opened, 1);
    if (TreckEventsController::instance) TreckEventsController::instance->TreckLocationOpen();
  }
}

void World::DisablePopup() {
  if (popup && popup->activeSelf()) StartCoroutine(Hide(popup, popupAnims));
}

void World::HidePopup() {
  if (openPopup && openPopup->activeSelf()) StartCoroutine(Hide(openPopup, openPopupAnims));
}

engine::Routine World::Hide(engine::GameObject* object, engine::Animator* anims) {
  co_await PopupHiding::PlayHide(anims);
  object->SetActive(false);
  // Only the island popup carries level cards; closing the purchase popup leaves them alone.
  if (object == popup) DropLevelCards();
}

// The cards went with the island popup; left active, one would show up again under the next
// level's card.
void World::DropLevelCards() {
  if (!levelButtonsController) return;
  for (LevelButton* button : levelButtonsController->levelButtons) button->DropPopup();
}

// Deactivated and activated again, so that its show animation starts over.
void World::Restart(engine::GameObject* object) {
  object->SetActive(false);
  object->SetActive(true);
}

BigInteger World::AwayEarnings(int worldNum) {
  const auto& store = engine::Store();
  const std::string island = std::to_string(worldNum);
  BigInteger perMinute;
  // Text that does not parse earns nothing and leaves a warning in the log, while a missing entry
  // reads as "0" and passes quietly.
  if (!BigInteger::TryParse(store.GetString(island + "passive", "0"), perMinute)) {
    engine::log::Warning("stored " + island + "passive is not a number; the away earnings show 0");
    return BigInteger();
  }
  double seconds = 0;
  try {
    seconds = SpentTime::ReadSpentTime(island + "time");
  } catch (const std::invalid_argument&) {
    seconds = 0;  // an unreadable stamp counts as no time away; the level scene replaces it
  }
  // Part minutes are dropped and the range is held to 0 to 180: 7530 seconds give 125 minutes,
  // four hours give 180, and a clock set back gives 0. At 20 per minute, 125 minutes with boost 3
  // and a prestige factor of 1 earn 7500, or 15000 with boost 6.
  const int minutes = std::clamp(static_cast<int>(std::floor(seconds / 60.0)), 0, kMaxAwayMinutes);
  const int boost = store.GetInt("x2Active", 0) == 1 ? 6 : 3;
  return perMinute * BigInteger(minutes) * BigInteger(boost) * BigInteger(PrestigeController::GetIncomeMul(worldNum));
}
