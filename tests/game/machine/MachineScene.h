/*
 * Builds the part strip and the controllers around it in code, so tests can buy and upgrade parts
 * without a scene asset. Session comes first and supplies the island, the level and the economy
 * table; BuildScreen then creates the wallets and the buttons under one inactive root, wakes them
 * and runs two frames. The pointers are filled by those two calls but the objects belong to the
 * scene, so a test that replaces its world has to call both again before using them. Saved values
 * go into the store before BuildScreen, because the components load them while starting.
 */
#pragma once
// A level screen for the machine tests: a session, the wallets, the strip of part buttons and
// the placeholders the buttons report to. Fields are set before anything wakes, as a scene
// builder sets them.
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonuses/BoostsController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/machine/AutoPressButton.h"
#include "game/machine/BuyParticle.h"
#include "game/machine/BuyParticlesSpawner.h"
#include "game/machine/MecUpgradeController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/services/ABTestingController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/RateUsController.h"
#include "game/ui/TutorController.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace machine_test {

// Tests compare sprites by pointer, which relies on the same name giving the same sprite on every
// call.
inline const engine::Sprite* S(const char* name) { return engine::Sprites::Get(name); }

// One level of an island's economy table: stars to open and whole coins of revenue per part.
inline WorldEconomyData::EconomyData LevelTable(std::vector<std::string> openPrices,
                                                std::vector<std::string> startRevenues) {
  // Revenues are whole coins here while the game counts in hundredths: "10" becomes a currRevenue
  // of 1000.
  return {std::move(openPrices), std::move(startRevenues)};
}

class MachineScene : public testing_support::WorldFixture {
 protected:
  void Session(int island, int lvl, std::vector<WorldEconomyData::EconomyData> table,
               bool restart = false) {
    auto& object = scene().CreateObject("session");
    session = &object.AddComponent<CrossSceneData>();
    session->world = island;
    // Saved keys carry the level first and the island second: level 2 of island 1 is
    // level_button_2_1.
    session->SetLevel(lvl);
    // The lookup result is dereferenced without a check, so ID 0 has to exist among the built-in
    // currencies.
    session->currency = *CurrencySettings::BuiltIn().GetCurrencyByID(0);
    session->worldEconomyData = std::move(table);
    session->restart = restart;
    ab = &scene().CreateObject("ab").AddComponent<ABTestingController>();
  }

  // The wallets and a strip of `buttons` parts; part 1's scene level is 1.
  void BuildScreen(int buttons) {
    auto& root = scene().CreateObject("screen");
    // Activation waits until the last part is wired; a component waking earlier would find null
    // fields or a strip that is still growing.
    root.SetActive(false);
    auto& wallets = scene().CreateObject("wallets", &root.transform());
    money = &wallets.AddComponent<MoneyController>();
    stars = &wallets.AddComponent<StarsBarControlle>();
    online = &wallets.AddComponent<OnlineRevenueController>();
    events = &wallets.AddComponent<TreckEventsController>();
    menu = &wallets.AddComponent<MecUpgradeController>();
    rateUs = &wallets.AddComponent<RateUsController>();
    boosts = &wallets.AddComponent<BoostsController>();
    wallets.AddComponent<TutorController>();
    auto& stripObject = scene().CreateObject("strip", &root.transform());
    strip = &stripObject.AddComponent<UphgradeButtonsController>();
    for (int n = 1; n <= buttons; ++n) AddPart(stripObject.transform(), n);
    root.SetActive(true);
    Frames(2);  // the island's income table follows the strip's start by a frame
  }

  // Parts count from 1 as in the saved keys, so Part(1) is index 0. AddPart does not touch this
  // list; the strip gathers its own children on waking, so call this after BuildScreen and with n
  // from 1 to the number of buttons.
  UpgradeButton& Part(int n) { return *strip->upgradeButtons[static_cast<std::size_t>(n - 1)]; }
  // Stars are stored whole, unlike money: "2" pays for a part that costs two stars.
  void StoreStars(int count) { store_->SetString("stars0", std::to_string(count)); }
  // The text is an amount in hundredths, so "15000" stands for 150 coins.
  void StoreMoney(const std::string& hundredths) { store_->SetString("0money", hundredths); }

  CrossSceneData* session = nullptr;
  ABTestingController* ab = nullptr;
  MoneyController* money = nullptr;
  StarsBarControlle* stars = nullptr;
  OnlineRevenueController* online = nullptr;
  TreckEventsController* events = nullptr;
  MecUpgradeController* menu = nullptr;
  RateUsController* rateUs = nullptr;
  BoostsController* boosts = nullptr;
  UphgradeButtonsController* strip = nullptr;

 private:
  template <class T>
  T& Child(engine::Transform& parent, const char* name) {
    return scene().CreateObject(name, &parent).AddComponent<T>();
  }
  // For faces that are shown and hidden as a whole, where the object itself is needed and not a
  // component on it.
  engine::GameObject& Face(engine::Transform& parent, const char* name) {
    return scene().CreateObject(name, &parent);
  }

  void AddPart(engine::Transform& stripTransform, int n) {
    auto& object = scene().CreateObject("part" + std::to_string(n), &stripTransform);
    auto& part = object.AddComponent<UpgradeButton>();
    // Part 1 begins at level 1 and the rest at 0, the level of a closed part.
    part.currLVL = n == 1 ? 1 : 0;
    auto& t = object.transform();
    part.butt = &object.AddComponent<engine::Button>();
    part.buttImg = &object.AddComponent<engine::Image>();
    part.buyButt = &Face(t, "buy");
    part.upgradeButt = &Face(t, "upgrade");
    // The upgrade face has a button of its own besides the one on the part, and the tests check
    // its pressed sprite separately.
    part.upgradeButtB = &part.upgradeButt->AddComponent<engine::Button>();
    part.tutorFinger = &Face(t, "finger");
    part.tutorFinger->SetActive(false);
    part.freeObj = &Face(t, "free");
    part.enCoinsBuyBg = &Face(t, "enBg");
    part.notEnCoinsBuyBg = &Face(t, "notEnBg");
    part.buyPriceText = &Child<engine::Text>(t, "buyPrice");
    part.buyPlusRevText = &Child<engine::Text>(t, "buyPlusRev");
    part.plusNextRevenueText = &Child<engine::Text>(t, "plusNextRev");
    part.lvlText = &Child<engine::Text>(t, "lvl");
    part.lvlProgFillImg = &Child<engine::Image>(t, "lvlFill");
    part.barImg = &Child<engine::Image>(t, "bar");
    part.buyButtImg = &Child<engine::Image>(t, "buyImg");
    part.activeSprite = S("active");
    part.activePressedSprite = S("activePressed");
    part.notActiveSprite = S("notActive");
    part.notActivePressedSprite = S("notActivePressed");
    part.adButtSprite = S("ad");
    part.adButtPressedSprite = S("adPressed");
    part.enButtImgSprite = S("en");
    part.nEnButtImgSprite = S("nEn");
    part.activeBarSprite = S("bar");
    auto& spawner = Child<BuyParticlesSpawner>(t, "bursts");
    auto& burst = scene().CreateObject("burst", &spawner.transform());
    // The particle object is inactive by its own flag, so waking the screen does not wake it along
    // with the part.
    burst.SetActive(false);
    burst.AddComponent<BuyParticle>().lifeTime = 0.5f;
    spawner.particle = &burst;
    spawner.parent = &spawner.transform();
  }
};

}  // namespace machine_test
