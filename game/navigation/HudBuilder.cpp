#include "game/navigation/HudBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Content.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Text.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/DropMoney.h"
#include "game/balls/DropUIItem.h"
#include "game/balls/FlyCoinController.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/PrestigeController.h"
#include "game/bonuses/PrestigeLevel.h"
#include "game/bonuses/SwitchButtons.h"
#include "game/bonuses/StarsCDMenuController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/economy/StarBar.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/economy/StarsBarControlle.h"
#include "game/machine/AutoPressButton.h"
#include "game/machine/BuyParticle.h"
#include "game/machine/BuyParticlesSpawner.h"
#include "game/machine/MecUpgradeController.h"
#include "game/machine/ProgressController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/navigation/HudLayout.h"
#include "game/navigation/MultisceneController.h"
#include "game/navigation/ServiceSettings.h"
#include "game/ui/RateStartController.h"
#include "game/ui/RateUsController.h"
#include "game/ui/SettingsController.h"
#include "game/ui/ShopController.h"
#include "game/ui/ShopGems.h"
#include "game/ui/ShopGoods.h"
#include "game/ui/timer.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace HudBuilder {
namespace {
constexpr int kStripButtons = 8;
constexpr int kTwoBallsCooldownSeconds = 30 * 60;  // between two grants of two star balls

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return Child(scene, parent, name).AddComponent<engine::Text>();
}

engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite = {}) {
  auto& image = Child(scene, parent, name).AddComponent<engine::Image>();
  image.sprite = engine::Sprites::Get(sprite);
  return image;
}

// A popup of the screen: hidden until shown, growing in and playing its "hide" sequence out.
engine::GameObject& Popup(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                          engine::Animator*& anims) {
  auto& popup = Child(scene, canvas, name);
  popup.SetActive(false);
  popup.AddComponent<engine::Modal>();
  anims = &popup.AddComponent<engine::Animator>();
  anims->clips = engine::AnimationClip::PopupShowAndHide();
  anims->entryState = "show";
  return popup;
}

// A strip of tabs under `tabs`, one per page, the chosen one lit; `onSelect` runs after a tap
// has chosen a tab.
SwitchButtons& TabStrip(engine::Scene& scene, engine::GameObject& tabs,
                        std::initializer_list<std::pair<const char*, engine::GameObject*>> pages,
                        std::function<void()> onSelect = {}) {
  auto& strip = tabs.AddComponent<SwitchButtons>();
  int id = 0;
  for (const auto& [name, page] : pages) {
    auto& tab = Child(scene, tabs, name);
    tab.AddComponent<engine::Button>().onClick.Subscribe([&strip, id, onSelect] {
      strip.Select(id);
      if (onSelect) onSelect();
    });
    SwitchButtons::SwitchButt entry;
    entry.menu = page;
    entry.buttImg = &tab.AddComponent<engine::Image>();
    entry.aButt = engine::Sprites::Get("button_upgrade");
    entry.dButt = engine::Sprites::Get("button_upgrade_off");
    entry.labelText = &Label(scene, tab, "Label");
    entry.labelText->text = name;
    entry.aText = {1, 1, 1, 1};
    entry.dText = {0.7f, 0.74f, 0.85f, 1};
    strip.switchButts.push_back(entry);
    ++id;
  }
  return strip;
}

// A burst of coins thrown up and falling, for a payout; under the canvas its numbers are canvas
// units.
engine::ParticleSystem& CoinRain(engine::Scene& scene, engine::GameObject& parent, const char* name, int coins) {
  auto& rain = Child(scene, parent, name).AddComponent<engine::ParticleSystem>();
  rain.burstCount = coins;
  rain.lifetime = 1.5f;
  rain.speed = 400;
  rain.spread = 1.3f;
  rain.gravity = 900;
  rain.size = 36;
  return rain;
}

// Icons pop up a little where they were earned, then fly to their counter in about a second
// per screen height.
void Flight(DropUIItem& item, DropUIItem::Type type) {
  item.type = type;
  item.startDropTime = {0.25f, 0.4f};
  item.startDropHeight = 0.04f;
  item.flyTime = {0.8f, 1.1f};
}

engine::GameObject& StarBarRows(engine::Scene& scene, engine::GameObject& topBar, StarsBarControlle& stars) {
  auto& bar = Child(scene, topBar, "StarBar");
  stars.barParent = &bar.transform();
  stars.barAnims = &bar.AddComponent<engine::Animator>();
  for (int id = 0; id < 4; ++id) {
    auto& row = Child(scene, bar, "Row" + std::to_string(id));
    auto& starBar = row.AddComponent<StarBar>();
    starBar.countText = &Label(scene, row, "Count");
    starBar.starImg = &Picture(scene, row, "Star");
  }
  auto& flyer = Child(scene, topBar, "FlyingStar");
  flyer.SetActive(false);
  flyer.AddComponent<engine::Image>();
  Flight(flyer.AddComponent<DropUIItem>(), DropUIItem::Type::Star);
  stars.flyGem = &flyer;
  stars.flyStars.assign(4, &flyer);
  stars.gemSpawnTransform = &Child(scene, topBar, "StarsFrom").transform();
  stars.gemSpawnRadius = 40;
  stars.gemTransform = &bar.transform();
  return bar;
}

void ProgressBar(engine::Scene& scene, engine::GameObject& canvas, int segments) {
  auto& bar = Child(scene, canvas, "ProgressBar");
  auto& progress = bar.AddComponent<ProgressController>();
  progress.fillImg = &Picture(scene, bar, "Fill", "progress_fill");
  progress.progressText = &Label(scene, bar, "Text");
  auto& parts = Child(scene, bar, "Segments");
  progress.partsTransform = &parts.transform();
  for (int i = 0; i < segments; ++i) {
    auto& segment = Child(scene, parts, "Segment" + std::to_string(i + 1));
    auto& look = segment.AddComponent<ProgressPart>();
    look.open = &Child(scene, segment, "Open");
    look.current = &Child(scene, segment, "Current");
    look.closed = &Child(scene, segment, "Closed");
    look.fillImg = &Picture(scene, *look.current, "Fill", "segment_fill");
  }
  auto& popup = Child(scene, canvas, "LevelComplete");
  popup.SetActive(false);
  popup.AddComponent<engine::Modal>();
  progress.levelUpButt = &popup;
  progress.gearsObj = &Child(scene, popup, "Gears");
  progress.firstBar = &Child(scene, popup, "FirstTime");
  progress.otherBar = &Child(scene, popup, "Again");
  // Closing it lets the machine go on earning and the popups queued behind it show.
  Child(scene, popup, "Continue").AddComponent<engine::Button>().onClick.Subscribe([&popup] { popup.SetActive(false); });
}

void StripButton(engine::Scene& scene, engine::GameObject& strip, int index, bool firstPart) {
  auto& object = Child(scene, strip, "Part" + std::to_string(index + 1));
  auto& button = object.AddComponent<UpgradeButton>();
  if (firstPart) button.currLVL = 1;  // part 1 of a level's first start
  auto& buyFace = Child(scene, object, "OpenFace");
  button.buyButt = &buyFace;
  button.butt = &buyFace.AddComponent<engine::Button>();
  button.buyButtImg = &buyFace.AddComponent<engine::Image>();
  button.butt->targetGraphic = button.buyButtImg;
  auto& press = buyFace.AddComponent<AutoPressButton>();
  press.onPress.Subscribe([&button] { button.Buy(); });
  button.butt->onClick.Subscribe([&button] { button.Buy(); });
  button.autoPressButton = &press;
  button.enButtImgSprite = engine::Sprites::Get("button_open");
  button.nEnButtImgSprite = engine::Sprites::Get("button_open_off");
  button.enCoinsBuyBg = &Child(scene, buyFace, "Affordable");
  button.notEnCoinsBuyBg = &Child(scene, buyFace, "TooDear");
  button.buyPriceText = &Label(scene, buyFace, "Price");
  button.buyPlusRevText = &Label(scene, buyFace, "Revenue");
  button.icoBuy = &Picture(scene, buyFace, "Icon");
  auto& upgradeFace = Child(scene, object, "UpgradeFace");
  button.upgradeButt = &upgradeFace;
  auto& upgradeButton = upgradeFace.AddComponent<engine::Button>();
  button.buttImg = &upgradeFace.AddComponent<engine::Image>();
  upgradeButton.targetGraphic = button.buttImg;
  upgradeButton.onClick.Subscribe([&button] { button.EnableUpgradeMenu(); });
  button.activeSprite = engine::Sprites::Get("button_upgrade");
  button.activePressedSprite = engine::Sprites::Get("button_upgrade_pressed");
  button.notActiveSprite = engine::Sprites::Get("button_upgrade_off");
  button.notActivePressedSprite = engine::Sprites::Get("button_upgrade_off_pressed");
  button.adButtSprite = engine::Sprites::Get("button_free");
  button.adButtPressedSprite = engine::Sprites::Get("button_free_pressed");
  button.ico = &Picture(scene, upgradeFace, "Icon");
  button.plusNextRevenueText = &Label(scene, upgradeFace, "Revenue");
  button.lvlText = &Label(scene, upgradeFace, "Level");
  button.lvlProgFillImg = &Picture(scene, upgradeFace, "LevelFill", "level_fill");
  button.barImg = &Picture(scene, upgradeFace, "Bar");
  button.activeBarSprite = engine::Sprites::Get("bar_on");
  button.notActiveBarSprite = engine::Sprites::Get("bar_off");
  button.freeObj = &Child(scene, upgradeFace, "Free");
  button.tutorFinger = &Child(scene, object, "Finger");
  auto& bursts = Child(scene, object, "Bursts");
  auto& spawner = bursts.AddComponent<BuyParticlesSpawner>();
  auto& burst = Child(scene, bursts, "Burst");
  burst.SetActive(false);
  burst.AddComponent<BuyParticle>().lifeTime = 0.8f;
  // Under the canvas the burst is in canvas units: a fan of sparks rising over the button.
  auto& sparks = burst.AddComponent<engine::ParticleSystem>();
  sparks.burstCount = 16;
  sparks.lifetime = 0.6f;
  sparks.speed = 520;
  sparks.spread = 0.8f;
  sparks.gravity = 1400;
  sparks.size = 22;
  spawner.particle = &burst;
  button.buyParticleSpawner = &spawner;
}

void StepButtons(engine::Scene& scene, engine::GameObject& menu, MecUpgradeController& upgrade) {
  static constexpr const char* kNames[MecUpgradeController::kSteps] = {"One", "Ten", "Fifty", "Max"};
  auto& steps = Child(scene, menu, "Steps");
  for (int i = 0; i < MecUpgradeController::kSteps; ++i) {
    auto& step = Child(scene, steps, kNames[i]);
    step.transform().localPosition = {-270.0f + 180.0f * static_cast<float>(i), 0, 0};
    step.AddComponent<engine::Button>().onClick.Subscribe([&upgrade, i] { upgrade.ChangeMul(i); });
    upgrade.buttonsTransforms[static_cast<std::size_t>(i)] = &step.transform();
  }
  // The "as many as affordable" step shows how many levels that is.
  upgrade.xLevelText = &Label(scene, upgrade.buttonsTransforms.back()->gameObject(), "Levels");
  upgrade.selectorTransform = &Child(scene, steps, "Selector").transform();
}

void PayButtons(engine::Scene& scene, engine::GameObject& menu, MecUpgradeController& upgrade) {
  auto& pay = Child(scene, menu, "Pay");
  upgrade.upgradeButtObj = &pay;
  upgrade.upgradeButton = &pay.AddComponent<engine::Button>();
  upgrade.upgradeButton->targetGraphic = &pay.AddComponent<engine::Image>();
  upgrade.upgradeButton->onClick.Subscribe([&upgrade] { upgrade.Upgrade(); });
  auto& price = Child(scene, pay, "Price");
  upgrade.priceTextObj = &price;
  upgrade.priceText = &price.AddComponent<engine::Text>();
  upgrade.upgradeFill = &Picture(scene, pay, "Cooldown", "cooldown_fill");
  auto& free = Child(scene, menu, "Free");
  upgrade.adsUpgradeButt = &free;
  free.AddComponent<engine::Button>().onClick.Subscribe([&upgrade] { upgrade.AdUpgrade(); });
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&upgrade] { upgrade.DisableMenu(); });
}

// The part upgrade popup. Its gem icons live outside it: closing the popup must not stop them.
void UpgradeMenu(engine::Scene& scene, engine::GameObject& canvas, MecUpgradeController& upgrade,
                 engine::Transform* gemsLabel) {
  auto& menu = Popup(scene, canvas, "UpgradeMenu", upgrade.menuAnims);
  upgrade.menu = &menu;
  upgrade.headerText = &Label(scene, menu, "Header");
  upgrade.icoImg = &Picture(scene, menu, "PartIcon");
  upgrade.levelFillImg = &Picture(scene, menu, "LevelFill", "level_fill");
  upgrade.levelBgFillImg = &Picture(scene, menu, "LevelFillAfter", "level_fill_next");
  upgrade.gemsText = &Label(scene, menu, "Gems");
  upgrade.boostText = &Label(scene, menu, "Boost");
  upgrade.currIncomeText = &Label(scene, menu, "Income");
  upgrade.plusIncomeText = &Label(scene, menu, "PlusIncome");
  upgrade.currPassiveText = &Label(scene, menu, "Passive");
  upgrade.plusPassiveText = &Label(scene, menu, "PlusPassive");
  StepButtons(scene, menu, upgrade);
  PayButtons(scene, menu, upgrade);
  upgrade.gemSpawnTransform = &Child(scene, menu, "GemsFrom").transform();
  upgrade.gemSpawnRadius = 40;
  auto& gem = Child(scene, canvas, "FlyingGem");
  gem.SetActive(false);
  gem.AddComponent<engine::Image>().sprite = engine::Sprites::Get("gem");
  Flight(gem.AddComponent<DropUIItem>(), DropUIItem::Type::Crystall);
  upgrade.flyGem = &gem;
  upgrade.gemTransform = gemsLabel;
}

// The floating earnings texts: a template in the screen layout (backdrop first, text second)
// that the spawner copies next to itself.
void FloatingTexts(engine::Scene& scene, engine::GameObject& canvas) {
  auto& layer = Child(scene, canvas, "FloatingTexts");
  auto& spawner = layer.AddComponent<UIDropMoneySpawner>();
  auto& text = Child(scene, layer, "DropMoney");
  text.SetActive(false);
  auto& drop = text.AddComponent<DropMoney>();
  // Its clip floats it up over its whole life and fades it out towards the end.
  auto& anims = text.AddComponent<engine::Animator>();
  engine::AnimationClip rise{"rise", drop.lifeTime, false, {}};
  rise.tweens.push_back({engine::Tween::Property::Position, {0, 0, 0}, {0, 160, 0}, 1, 1, engine::Tween::Ease::SmoothStep});
  rise.tweens.push_back({engine::Tween::Property::Alpha, {}, {}, 1.6f, 0, engine::Tween::Ease::Linear});
  anims.clips = {rise};
  anims.entryState = "rise";
  Picture(scene, text, "Backdrop", "drop_money_glow");
  drop.text = &Label(scene, text, "Text");
  spawner.dropMoney = &text;
}

void SpeedGauge(engine::Scene& scene, engine::GameObject& canvas, BallsSpeedSpawnController& speed) {
  auto& gauge = Child(scene, canvas, "SpeedGauge");
  speed.fillObj = &Child(scene, gauge, "Normal");
  speed.fillImg = &Picture(scene, *speed.fillObj, "Fill", "speed_fill");
  speed.autoObj = &Child(scene, gauge, "Auto");
  speed.autoFillImg = &Picture(scene, *speed.autoObj, "Fill", "speed_fill_auto");
  speed.autoTimerObj = &Child(scene, gauge, "AutoTimer");
  speed.autoTimerText = &Label(scene, *speed.autoTimerObj, "Text");
  speed.adsButt = &Child(scene, gauge, "AutoOffer");
  speed.adsButt->AddComponent<engine::Button>().onClick.Subscribe([&speed] { speed.EnableAuto(); });
  speed.tutorFinger = &Child(scene, gauge, "Finger");
}

// The popup that pays the time away: the plain amount behind a close button that comes after
// a moment, three times as much behind the reward button.
void OfflinePopup(engine::Scene& scene, engine::GameObject& canvas, OfflineEarningController& offline) {
  auto& menu = Popup(scene, canvas, "OfflineMenu", offline.offlineMenuAnims);
  offline.offlineMenu = &menu;
  Label(scene, menu, "Title");
  offline.lvlText = &Label(scene, Child(scene, menu, "Level"), "Number");
  offline.earningsText = &Label(scene, menu, "Earnings");
  auto& reward = Child(scene, menu, "Reward");
  reward.AddComponent<engine::Button>().onClick.Subscribe([&offline] { offline.GetX2Coins(); });
  offline.x2EarningsText = &Label(scene, reward, "Amount");
  auto& close = Child(scene, menu, "Collect");
  close.AddComponent<engine::Button>().onClick.Subscribe([&offline] { offline.DisableOfflineBar(); });
  offline.exitButt = &close;
  offline.coinsRainParticle = &CoinRain(scene, menu, "CoinsRain", 40);
}

// The flying coin, its offer of ten minutes of income, and the result popup that rains coins.
void FlyingCoin(engine::Scene& scene, engine::GameObject& canvas, FlyCoinController& coin) {
  auto& flyer = Child(scene, canvas, "FlyCoin");
  coin.coinButt = &flyer;
  coin.coinButton = &flyer.AddComponent<engine::Button>();
  coin.coinButton->onClick.Subscribe([&coin] { coin.ShowPopup(); });
  auto& offer = Popup(scene, canvas, "FlyCoinOffer", coin.popupAnims);
  coin.popupMenu = &offer;
  Label(scene, offer, "Title");
  auto& accept = Child(scene, offer, "Accept");
  accept.AddComponent<engine::Button>().onClick.Subscribe([&coin] { coin.Collect(); });
  coin.collectText = &Label(scene, accept, "Amount");
  auto& close = Child(scene, offer, "Close");
  close.AddComponent<engine::Button>().onClick.Subscribe([&coin] { coin.Exit(); });
  coin.exitButt = &close;
  auto& result = Popup(scene, canvas, "FlyCoinResult", coin.revMenuAnims);
  coin.revMenu = &result;
  coin.revText = &Label(scene, result, "Amount");
  Child(scene, result, "Close").AddComponent<engine::Button>().onClick.Subscribe([&coin] { coin.DisableMenu(); });
  coin.coinsRain = &CoinRain(scene, canvas, "FlyCoinRain", 60);
}

// The arrows to the neighbouring levels, and the blocker that swallows touches while switching.
void LevelArrows(engine::Scene& scene, engine::GameObject& canvas, MultisceneController& levels) {
  auto& left = Child(scene, canvas, "LevelLeft");
  left.AddComponent<engine::Button>().onClick.Subscribe([&levels] { levels.MinusScene(); });
  levels.leftImg = &Picture(scene, left, "Arrow", "button_round");
  auto& right = Child(scene, canvas, "LevelRight");
  right.AddComponent<engine::Button>().onClick.Subscribe([&levels] { levels.AddScene(); });
  levels.rightImg = &Picture(scene, right, "Arrow", "button_round");
  auto& blocker = Child(scene, canvas, "SwitchBlocker");
  blocker.SetActive(false);
  blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  levels.topRaycaster = &blocker;
}

// The drifting button that offers the three-gold-balls event, its offer and its countdown bar.
void GoldEvent(engine::Scene& scene, engine::GameObject& canvas, ThreeGoldBallsController& event) {
  auto& carrier = Child(scene, canvas, "GoldEventCarrier");
  event.moveObj = &carrier;
  auto& button = Child(scene, carrier, "Button");
  button.transform().localScale = {0, 0, 0};  // grows in when offered
  event.button = &button;
  event.buttonB = &button.AddComponent<engine::Button>();
  event.buttonB->onClick.Subscribe([&event] { event.ShowPopUp(); });
  event.tutorFinger = &Child(scene, carrier, "Finger");
  auto& bar = Child(scene, canvas, "GoldEventBar");
  bar.SetActive(false);
  bar.transform().localScale = {0, 0, 0};
  event.cdBar = &bar;
  event.fillImg = &Picture(scene, bar, "Fill", "level_fill");
  event.cdText = &Label(scene, bar, "Seconds");
  auto& offer = Popup(scene, canvas, "GoldEventOffer", event.popupAnims);
  event.popupMenu = &offer;
  Label(scene, offer, "Title");
  Child(scene, offer, "Start").AddComponent<engine::Button>().onClick.Subscribe([&event] { event.Activate(); });
  Child(scene, offer, "Close").AddComponent<engine::Button>().onClick.Subscribe([&event] { event.DisablePopUp(); });
}

// The popup a star ball opens: the usual layout (stars, reward button, a plain claim that comes
// after a moment) and the first-time one (the tripled stars behind the plain claim).
void StarRewardPopup(engine::Scene& scene, engine::GameObject& canvas, ThreeGoldBallsController& stars) {
  auto& menu = Popup(scene, canvas, "StarRewardMenu", stars.claimAnims);
  stars.collectMenu = &menu;
  Label(scene, menu, "Title");
  auto& simple = Child(scene, menu, "Simple");
  stars.simpleBar = &simple;
  stars.rewardText = &Label(scene, simple, "Stars");
  auto& tripled = Child(scene, simple, "Reward");
  tripled.AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.ClaimX5(); });
  stars.rewardX5Text = &Label(scene, tripled, "Amount");
  auto& claim = Child(scene, simple, "Claim");
  claim.AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.Claim(); });
  stars.claimRewardButtob = &claim;
  auto& first = Child(scene, menu, "First");
  stars.firstBar = &first;
  stars.rewardFirstText = &Label(scene, first, "Stars");
  Child(scene, first, "Claim").AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.Claim(); });
}

// The double-money bank on the boosts page, and the multiplier on the level screen's button.
void DoubleMoney(engine::Scene& scene, engine::GameObject& button, engine::GameObject& menu, BoostsController& x2) {
  x2.xText = &Label(scene, button, "Multiplier");
  x2.x3ActiveBar = &Child(scene, menu, "Triple");
  Label(scene, *x2.x3ActiveBar, "Text");
  x2.x2ActiveBar = &Child(scene, menu, "DoubleRunning");
  x2.timerTexts.push_back(&Label(scene, *x2.x2ActiveBar, "TimeLeft"));
  auto& reward = Child(scene, menu, "DoubleReward");
  reward.AddComponent<engine::Button>().onClick.Subscribe([&x2] { x2.IncreaseTimer(); });
  x2.x2AdButt = &reward;
  x2.singleBar = &Child(scene, menu, "SingleFooter");
  x2.totalBar = &Child(scene, menu, "FullFooter");
}

// One currency's star upgrade panel: stars per ball, the coin upgrade and the gem pack.
void StarUpgradePanel(engine::Scene& scene, engine::GameObject& parent, int currency) {
  auto& object = Child(scene, parent, "Currency" + std::to_string(currency));
  auto& panel = object.AddComponent<StarUpgradeBar>();
  panel.currencyId = currency;
  panel.aBgSprite = engine::Sprites::Get("button_upgrade");
  panel.dBgSprite = engine::Sprites::Get("button_upgrade_off");
  panel.headerText = &Label(scene, object, "PerBall");
  auto& coins = Child(scene, object, "Coins");
  panel.coinsButton = &coins.AddComponent<engine::Button>();
  panel.coinsButton->onClick.Subscribe([&panel] { panel.BuyByCoins(true); });
  panel.bgCoinsImg = &coins.AddComponent<engine::Image>();
  panel.coinsHeaderText = &Label(scene, coins, "PerBall");
  panel.coinsPlusStarsText = &Label(scene, coins, "Gain");
  panel.coinsPriceText = &Label(scene, coins, "Price");
  auto& gems = Child(scene, object, "Gems");
  panel.gemsButton = &gems.AddComponent<engine::Button>();
  panel.gemsButton->onClick.Subscribe([&panel] { panel.BuyByGems(); });
  panel.bgGemsImg = &gems.AddComponent<engine::Image>();
  panel.gemsPlusStarsText = &Label(scene, gems, "Pack");
  panel.gemsPriceText = &Label(scene, gems, "Price");
}

// The star menu: the star-ball countdowns, two extra star balls behind a reward button with its
// own cooldown per island, and the star upgrade panel of the island's currency. A tap on the
// star bar opens it.
void StarMenu(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& starBar, StarsCDMenuController& stars,
              GoldBallsController* gold) {
  starBar.AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.EnableMenu(); });
  auto& menu = Popup(scene, canvas, "StarMenu", stars.menuAnims);
  stars.menu = &menu;
  Label(scene, menu, "Title");
  Label(scene, menu, "NextLabel");
  stars.currCDTimerText = &Label(scene, menu, "Next");
  Label(scene, menu, "ResetLabel");
  stars.resetCDText = &Label(scene, menu, "Reset");
  auto& reward = Child(scene, menu, "TwoBalls");
  stars.button = &reward.AddComponent<engine::Button>();
  if (gold) stars.button->onClick.Subscribe([gold] { gold->AdReset(); });
  stars.active = &Child(scene, reward, "Offer");
  stars.timerObj = &Child(scene, reward, "Cooldown");
  // The countdowns run while the menu is closed too: they live beside it, their texts in it.
  auto& timers = Child(scene, canvas, "StarMenuTimers");
  for (int island = 1; island <= 4; ++island) {
    auto& cooldown = Child(scene, timers, "Island" + std::to_string(island)).AddComponent<timer>();
    cooldown.keyName = "twoBallsTimer" + std::to_string(island);
    cooldown.maxSeconds = kTwoBallsCooldownSeconds;
    cooldown.activeOnCreate = true;  // the first two balls are offered at once
    cooldown.timerText = &Label(scene, *stars.timerObj, "Island" + std::to_string(island));
    stars.twoBallsTimers.push_back(&cooldown);
  }
  auto& panels = Child(scene, menu, "Upgrades");
  stars.upgradeBarsTransform = &panels.transform();
  for (int currency = 0; currency < 4; ++currency) StarUpgradePanel(scene, panels, currency);
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.DisableMenu(); });
}

// The shop: opened from the gems counter; a gems tab (free gems on a cooldown, the social-page
// gift) and a goods tab (money for gems).
void Shop(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& gemsCounter, ShopController& shop) {
  const auto settings = engine::content::LoadJson("shop.json");
  auto setting = [&settings](const char* name, int fallback) { return settings ? settings->value(name, fallback) : fallback; };
  gemsCounter.AddComponent<engine::Image>().color = {0, 0, 0, 0};  // an invisible target for the tap
  gemsCounter.AddComponent<engine::Button>().onClick.Subscribe([&shop] { shop.EnableMenu(ShopController::kGemsTab); });
  auto& menu = Popup(scene, canvas, "Shop", shop.menuAnims);
  shop.menu = &menu;
  auto& gemsPage = Child(scene, menu, "GemsPage");
  auto& goodsPage = Child(scene, menu, "GoodsPage");
  auto& tabs = Child(scene, menu, "Tabs");

  auto& gems = gemsPage.AddComponent<ShopGems>();
  gems.freeCountValue = setting("freeGems", 20);
  gems.socialPageUrl = ServiceSettings::Url("socialPageUrl");
  auto& timers = Child(scene, canvas, "ShopTimers");  // runs while the shop is closed too
  gems.freeTimer = &Child(scene, timers, "FreeGems").AddComponent<timer>();
  gems.freeTimer->keyName = "freeGemsTimer";
  gems.freeTimer->maxSeconds = setting("freeGemsCooldownSeconds", 4 * 3600);
  gems.freeTimer->activeOnCreate = true;
  gems.freeTimer->completeText = "ready";
  auto& free = Child(scene, gemsPage, "Free");
  gems.freeButt = &free.AddComponent<engine::Button>();
  gems.freeButt->onClick.Subscribe([&gems] { gems.GetFreeGems(); });
  Label(scene, free, "Label");
  gems.freeTimer->timerText = &Label(scene, free, "Cooldown");
  auto& social = Child(scene, gemsPage, "Social");
  social.AddComponent<engine::Button>().onClick.Subscribe([&gems] { gems.RefToInstagram(); });
  gems.instagrammButton = &social;
  auto& flyer = Child(scene, canvas, "ShopFlyingGem");
  flyer.SetActive(false);
  flyer.AddComponent<engine::Image>().sprite = engine::Sprites::Get("gem");
  Flight(flyer.AddComponent<DropUIItem>(), DropUIItem::Type::Crystall);
  gems.flyGem = &flyer;
  gems.gemSpawnTransform = &free.transform();
  gems.gemTransform = &gemsCounter.transform();

  auto& goods = goodsPage.AddComponent<ShopGoods>();
  goods.moneyMul = setting("moneyMul", 10);
  auto& strip = TabStrip(scene, tabs, {{"Gems", &gemsPage}, {"Goods", &goodsPage}}, [&goods] { goods.UpdateMoney(); });
  shop.switchButtons = &strip;
  goods.switchButtons = &strip;
  auto& buy = Child(scene, goodsPage, "Buy");
  buy.AddComponent<engine::Button>().onClick.Subscribe([&goods] { goods.PurchaseMoney(); });
  goods.moneyText = &Label(scene, buy, "Money");
  Label(scene, buy, "Price");
  shop.onEnable.Subscribe([&goods] { goods.UpdateMoney(); });


  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&shop] { shop.DisableMenu(); });
}

// The settings button and panel: vibration, language, a support mail.
void Settings(engine::Scene& scene, engine::GameObject& canvas, SettingsController& settings) {
  Child(scene, canvas, "SettingsButton").AddComponent<engine::Button>().onClick.Subscribe([&settings] {
    settings.TriggerSettings();
  });
  auto& panel = Popup(scene, canvas, "Settings", settings.settingsBarAnims);
  settings.settingsBar = &panel;
  Label(scene, panel, "Title");
  auto& vibro = Child(scene, panel, "Vibration");
  vibro.AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.SwitchVibro(); });
  settings.vibroImg = &Child(scene, vibro, "On");
  settings.dVibroImg = &Child(scene, vibro, "Off");
  auto language = [&](const char* name, int index, engine::GameObject*& image, engine::GameObject*& selector) {
    auto& button = Child(scene, panel, name);
    button.AddComponent<engine::Button>().onClick.Subscribe([&settings, index] { settings.ChangeLanguage(index); });
    image = &Child(scene, button, "Choose");
    selector = &Child(scene, button, "Chosen");
  };
  language("English", 0, settings.engImg, settings.engSelector);
  language("Chinese", 1, settings.chineseImg, settings.chineseSelector);
  Child(scene, panel, "Support").AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.SendEmail(); });
  Child(scene, panel, "Close").AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.DisableMenu(); });
}

// The rate-us prompt: a first bar asking for an opinion, then five stars and the rate button.
void RatePrompt(engine::Scene& scene, engine::GameObject& canvas, RateUsController& rate,
                std::vector<engine::GameObject*> blocking) {
  auto& menu = Popup(scene, canvas, "RateUsMenu", rate.rateUsAnims);
  rate.rateUsMenu = &menu;
  rate.objectsToWait = std::move(blocking);
  auto& first = Child(scene, menu, "Opinion");
  rate.startRateBar = &first;
  Label(scene, first, "Question");
  Child(scene, first, "Yes").AddComponent<engine::Button>().onClick.Subscribe([&rate] { rate.RateBar(); });
  Child(scene, first, "Later").AddComponent<engine::Button>().onClick.Subscribe([&rate] { rate.Later(); });
  auto& second = Child(scene, menu, "Stars");
  second.SetActive(false);
  rate.secondRateBar = &second;
  auto& stars = second.AddComponent<RateStartController>();
  auto& row = Child(scene, second, "Row");
  stars.starsParent = &row.transform();
  stars.aStarSprite = engine::Sprites::Get("star_coins");
  stars.dStarSprite = engine::Sprites::Get("star_off");
  for (int n = 1; n <= 5; ++n) {
    auto& star = Child(scene, row, "Star" + std::to_string(n));
    star.AddComponent<engine::Image>().sprite = stars.dStarSprite;
    star.AddComponent<engine::Button>().onClick.Subscribe([&stars, n] { stars.SelectStar(n); });
  }
  auto& rateButton = Child(scene, second, "Rate");
  stars.rateButt = &rateButton.AddComponent<engine::Button>();
  stars.rateButt->onClick.Subscribe([&rate] { rate.Rate(); });
  stars.aRate = &Child(scene, rateButton, "On");
  stars.dRate = &Child(scene, rateButton, "Off");
  Child(scene, second, "Never").AddComponent<engine::Button>().onClick.Subscribe([&rate] { rate.Never(); });
}

// The cover of the idle screen: a tap anywhere ends the dream.
void DreamCover(engine::Scene& scene, engine::GameObject& canvas, DreamControler& dream) {
  auto& cover = Child(scene, canvas, "DreamCover");
  cover.SetActive(false);
  cover.AddComponent<engine::Modal>();
  cover.AddComponent<engine::Button>().onClick.Subscribe([&dream] { dream.DisableBar(); });
  dream.bar = &cover;
  dream.barAnims = &cover.AddComponent<engine::Animator>();
  dream.barAnims->clips = engine::AnimationClip::PopupShowAndHide();
  dream.barAnims->entryState = "show";
  Label(scene, cover, "Text");
}

// The prestige page: the level markers, the factor now and next, and the stars it costs.
void PrestigePage(engine::Scene& scene, engine::GameObject& page, PrestigeController& prestige) {
  auto& levels = Child(scene, page, "Levels");
  prestige.levelsTransform = &levels.transform();
  for (int n = 1; n <= PrestigeController::kSteps; ++n) {
    auto& marker = Child(scene, levels, "Level" + std::to_string(n)).AddComponent<PrestigeLevel>();
    marker.activeObj = &Child(scene, marker.gameObject(), "Reached");
    marker.lvlText = &Label(scene, marker.gameObject(), "Number");
  }
  prestige.currIncomeText = &Label(scene, page, "Now");
  prestige.newIncomeText = &Label(scene, page, "Next");
  Label(scene, page, "Explain");
  auto& bar = Child(scene, page, "Buy");
  prestige.purchaseBar = &bar;
  auto& button = Child(scene, bar, "Button");
  prestige.upgradeButton = &button.AddComponent<engine::Button>();
  prestige.upgradeButton->onClick.Subscribe([&prestige] { prestige.Upgrade(); });
  prestige.priceText = &Label(scene, button, "Price");
}

void BoostsPopup(engine::Scene& scene, engine::GameObject& canvas, BoostsAndPrestigeController& boosts,
                 BoostsController* x2, PrestigeController* prestige) {
  auto& button = Child(scene, canvas, "BoostsButton");
  button.AddComponent<engine::Button>().onClick.Subscribe([&boosts] { boosts.EnableMenu(); });
  auto& menu = Popup(scene, canvas, "BoostsMenu", boosts.menuAnims);
  boosts.menu = &menu;
  auto& boostsPage = Child(scene, menu, "BoostsPage");
  auto& prestigePage = Child(scene, menu, "PrestigePage");
  for (std::size_t i = 0; i < boosts.icos.size(); ++i) {
    boosts.icos[i] = &Picture(scene, boostsPage, "LevelIcon" + std::to_string(i + 1));
  }
  boosts.switchButtons = &TabStrip(scene, Child(scene, menu, "Tabs"), {{"Boosts", &boostsPage}, {"Prestige", &prestigePage}});
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&boosts] { boosts.DisableMenu(); });
  if (x2) DoubleMoney(scene, button, boostsPage, *x2);
  if (prestige) PrestigePage(scene, prestigePage, *prestige);
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& walletsObject, engine::GameObject& systemsObject,
           int progressSegments) {
  auto& canvas = scene.CreateObject("Canvas");
  auto& topBar = Child(scene, canvas, "TopBar");
  if (auto* money = walletsObject.GetComponent<MoneyController>()) money->moneyText = &Label(scene, topBar, "Money");
  if (auto* online = systemsObject.GetComponent<OnlineRevenueController>()) {
    online->revenuePerSecText = &Label(scene, topBar, "IncomePerSec");
  }
  auto* offline = systemsObject.GetComponent<OfflineEarningController>();
  if (offline) offline->offlineEarningPerMinuteText = &Label(scene, topBar, "PassivePerSec");
  engine::Transform* gemsLabel = nullptr;
  if (auto* gems = walletsObject.GetComponent<GemsController>()) {
    gems->gemsText = &Label(scene, topBar, "Gems");
    gemsLabel = &gems->gemsText->transform();
  }
  engine::GameObject* starBar = nullptr;
  if (auto* stars = walletsObject.GetComponent<StarsBarControlle>()) starBar = &StarBarRows(scene, topBar, *stars);
  ProgressBar(scene, canvas, progressSegments);
  auto& strip = Child(scene, canvas, "Strip");
  strip.AddComponent<UphgradeButtonsController>();
  for (int i = 0; i < kStripButtons; ++i) StripButton(scene, strip, i, i == 0);
  auto& systems = Child(scene, canvas, "Controls");
  SpeedGauge(scene, canvas, systems.AddComponent<BallsSpeedSpawnController>());
  BoostsPopup(scene, canvas, systems.AddComponent<BoostsAndPrestigeController>(),
              systemsObject.GetComponent<BoostsController>(), systemsObject.GetComponent<PrestigeController>());
  UpgradeMenu(scene, canvas, systems.AddComponent<MecUpgradeController>(), gemsLabel);
  if (offline) OfflinePopup(scene, canvas, *offline);
  if (auto* levels = systemsObject.GetComponent<MultisceneController>()) LevelArrows(scene, canvas, *levels);
  if (auto* starMenu = systemsObject.GetComponent<StarsCDMenuController>(); starMenu && starBar) {
    StarMenu(scene, canvas, *starBar, *starMenu, systemsObject.GetComponent<GoldBallsController>());
  }
  if (auto* coin = systemsObject.GetComponent<FlyCoinController>()) FlyingCoin(scene, canvas, *coin);
  if (auto* stars = systemsObject.GetComponent<ThreeGoldBallsController>()) {
    GoldEvent(scene, canvas, *stars);
    StarRewardPopup(scene, canvas, *stars);
  }
  FloatingTexts(scene, canvas);
  if (auto* shop = systemsObject.GetComponent<ShopController>(); shop && gemsLabel) {
    Shop(scene, canvas, gemsLabel->gameObject(), *shop);
  }
  if (auto* settings = systemsObject.GetComponent<SettingsController>()) Settings(scene, canvas, *settings);
  if (auto* rate = systemsObject.GetComponent<RateUsController>()) {
    std::vector<engine::GameObject*> blocking;
    if (offline) blocking.push_back(offline->offlineMenu);
    if (auto* stars = systemsObject.GetComponent<ThreeGoldBallsController>()) blocking.push_back(stars->collectMenu);
    RatePrompt(scene, canvas, *rate, std::move(blocking));
  }
  // Last, so that the cover lies over everything else of the screen.
  if (auto* dream = systemsObject.GetComponent<DreamControler>()) DreamCover(scene, canvas, *dream);
  HudLayout::Apply(scene, canvas);
}

}  // namespace HudBuilder
