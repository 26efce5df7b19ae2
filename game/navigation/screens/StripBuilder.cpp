/*
 * Builds a strip of eight part buttons, each an UpgradeButton with two faces, a tutorial finger
 * and a burst of sparks. OpenFace makes the face that calls Buy, and UpgradeFace the one that
 * calls EnableUpgradeMenu; both finish by giving their labels to PressedLook, so the labels must
 * be made first. The helpers fill in the button's pointers and sprites, and nothing here chooses
 * which face shows.
 */
#include "game/navigation/screens/StripBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/machine/AutoPressButton.h"
#include "game/machine/ButtonsTapVisual.h"
#include "game/machine/ClickableButton.h"
#include "game/machine/BuyParticle.h"
#include "game/machine/BuyParticlesSpawner.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/navigation/screens/ScreenKit.h"

#include <string>

namespace StripBuilder {
namespace {
using namespace ScreenKit;

constexpr int kStripButtons = 8;

// The face's labels darken while a finger holds its button down.
ButtonsTapVisual& PressedLook(engine::GameObject& face, engine::Button& button, std::initializer_list<engine::Text*> labels) {
  // The component goes on the face itself and keeps plain pointers to the labels, which are
  // children of that face. OpenFace keeps the returned look as aBuyTint, while UpgradeFace has no
  // use for it.
  auto& look = face.AddComponent<ButtonsTapVisual>();
  look.targetButton = &button;
  for (engine::Text* label : labels) look.texts.push_back(label);
  look.normalTextColor = engine::Color::White();
  look.tapTextColor = {0.82f, 0.84f, 0.9f, 1};
  return look;
}

void OpenFace(engine::Scene& scene, engine::GameObject& object, UpgradeButton& button) {
  auto& buyFace = Child(scene, object, "OpenFace");
  button.buyButt = &buyFace;
  button.butt = &buyFace.AddComponent<engine::Button>();
  button.buyButtImg = &buyFace.AddComponent<engine::Image>();
  // The image has to be added before this line, because the button takes it as the graphic it acts
  // on.
  button.butt->targetGraphic = button.buyButtImg;
  auto& press = buyFace.AddComponent<AutoPressButton>();
  // Two routes lead to the same Buy: the AutoPressButton's onPress here and the button's own
  // onClick on the next line. A change to what opening a part does belongs in Buy, so that both
  // routes get it.
  press.onPress.Subscribe([&button] { button.Buy(); });
  button.butt->onClick.Subscribe([&button] { button.Buy(); });
  button.autoPressButton = &press;
  button.enButtImgSprite = engine::Sprites::Get("button_open");
  button.nEnButtImgSprite = engine::Sprites::Get("button_open_off");
  // The two backgrounds are made before the price, revenue and icon so that those lie on top of
  // them.
  button.enCoinsBuyBg = &Child(scene, buyFace, "Affordable");
  button.notEnCoinsBuyBg = &Child(scene, buyFace, "TooDear");
  button.buyPriceText = &Label(scene, buyFace, "Price");
  button.buyPlusRevText = &Label(scene, buyFace, "Revenue");
  button.icoBuy = &Picture(scene, buyFace, "Icon");
  button.aBuyTint = &PressedLook(buyFace, *button.butt, {button.buyPriceText, button.buyPlusRevText});
}

// Makes the face of an opened part. Unlike OpenFace, it subscribes to a ClickableButton rather
// than to the button's onClick; a subscription made straight on the button would bypass that
// guard. The button is still needed for its target graphic, for PressedLook and as upgradeButtB.
// Sprites come in normal and pressed pairs for the active, inactive and free states.
void UpgradeFace(engine::Scene& scene, engine::GameObject& object, UpgradeButton& button) {
  auto& upgradeFace = Child(scene, object, "UpgradeFace");
  button.upgradeButt = &upgradeFace;
  auto& upgradeButton = upgradeFace.AddComponent<engine::Button>();
  button.buttImg = &upgradeFace.AddComponent<engine::Image>();
  upgradeButton.targetGraphic = button.buttImg;
  button.upgradeButtB = &upgradeButton;
  // Guarded: a double tap opens the popup once.
  upgradeFace.AddComponent<ClickableButton>().OnClick.Subscribe([&button] { button.EnableUpgradeMenu(); });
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
  PressedLook(upgradeFace, upgradeButton, {button.plusNextRevenueText, button.lvlText});
}

// Makes one burst as a pattern for the spawner. It is switched off before its components are
// added, so that it does not play by itself in the strip.
void BuyBursts(engine::Scene& scene, engine::GameObject& object, UpgradeButton& button) {
  auto& bursts = Child(scene, object, "Bursts");
  auto& spawner = bursts.AddComponent<BuyParticlesSpawner>();
  auto& burst = Child(scene, bursts, "Burst");
  burst.SetActive(false);
  // Longer than the sparks' own 0.6, so sparks released at the start are gone 0.2 before the
  // burst's time is up. If the sparks are made to last longer, raise this too.
  burst.AddComponent<BuyParticle>().lifeTime = 0.8f;
  // Under the canvas the burst is in canvas units: a fan of sparks rising over the button.
  auto& sparks = burst.AddComponent<engine::ParticleSystem>();
  sparks.burstCount = 16;
  sparks.lifetime = 0.6f;
  // With the gravity below, a spark going straight up peaks after 520 / 1400, about 0.37 seconds,
  // some 97 canvas units up, and is falling again when its 0.6 seconds end.
  sparks.speed = 520;
  sparks.spread = 0.8f;
  sparks.gravity = 1400;
  sparks.size = 22;
  spawner.particle = &burst;
  button.buyParticleSpawner = &spawner;
}

// The index counts from 0 and the object's name from 1: index 0 makes "Part1" and index 7 makes
// "Part8". The level is set before the faces are built, and parts other than the first keep the
// component's default.
void StripButton(engine::Scene& scene, engine::GameObject& strip, int index, bool firstPart) {
  auto& object = Child(scene, strip, "Part" + std::to_string(index + 1));
  auto& button = object.AddComponent<UpgradeButton>();
  if (firstPart) button.currLVL = 1;  // part 1 of a level's first start
  OpenFace(scene, object, button);
  UpgradeFace(scene, object, button);
  button.tutorFinger = &TutorFinger(scene, object);
  BuyBursts(scene, object, button);
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas) {
  auto& strip = Child(scene, canvas, "Strip");
  strip.AddComponent<UphgradeButtonsController>();
  for (int i = 0; i < kStripButtons; ++i) StripButton(scene, strip, i, i == 0);
}

}  // namespace StripBuilder
