/*
 * Creates the objects of one map island and wires their buttons to its World and LevelButton
 * components. Build makes the ground and fills World from the island's data, then adds the island
 * popup, the level buttons and the lock. IslandPopup has to run before LevelButtons, because it
 * returns the container for the level cards. The click handlers hold references to components, so
 * those components must keep their addresses and live as long as the buttons that call them.
 */
#include "game/navigation/MapIslandBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AmountCounter.h"
#include "game/navigation/LevelButton.h"
#include "game/navigation/LevelButtonsController.h"
#include "game/navigation/World.h"
#include "game/ui/HapticTrigger.h"
#include "game/ui/LangText.h"
#include "game/scene_helpers/ClampUI.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/RowFold.h"

#include <string>

namespace MapIslandBuilder {
namespace {
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

// Both anchors are the same point, so sizeDelta is the object's actual size and the offset counts
// from that point. A RectTransform that is already there is reused. The pivot is left alone, so a
// caller that needs another one sets it afterwards.
engine::RectTransform& Place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = &object.AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  rect->anchoredPosition = offset;
  return *rect;
}

// The animator pointer is taken by reference, which lets PopupFrame write the popup's animator
// straight into the owner's field.
engine::GameObject& Popup(engine::Scene& scene, engine::GameObject& parent, const std::string& name, engine::Animator*& anims,
                          bool modal = true) {
  return PopupFrame::Create(scene, parent, name, anims, modal);
}

// A button with its caption under "Label" (the layout gives the caption's text and look).
engine::Button& Tap(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  auto& button = Child(scene, parent, name);
  Child(scene, button, "Label").AddComponent<engine::Text>();
  auto& tap = button.AddComponent<engine::Button>();
  auto& haptic = button.AddComponent<HapticTrigger>();
  // The pulse is subscribed here, so a button made by Tap has it before its caller adds the real
  // action to the same onClick.
  tap.onClick.Subscribe([&haptic] { haptic.Trigger(); });
  return tap;
}

// A level's card lies on the island popup, inside its modal layer: the two read as one stack
// over the dimmed map, the card on top, and they close together.
void LevelPopup(engine::Scene& scene, engine::GameObject& cards, LevelButton& level) {
  auto& popup = Popup(scene, cards, "Level" + std::to_string(level.lvl), level.popupAnims, false);
  popup.AddComponent<engine::Image>().sprite = engine::Sprites::Get("panel_top");
  level.popupObj = &popup;
  level.popupText = &Child(scene, popup, "Caption").AddComponent<engine::Text>();
  auto& play = Tap(scene, popup, "Play");
  play.onClick.Subscribe([&level] { level.Play(); });
  level.playButt = &play.gameObject();
  auto& replay = Tap(scene, popup, "Replay");
  replay.onClick.Subscribe([&level] { level.Replay(); });
  level.replayButt = &replay.gameObject();
  // Play and Replay above are buttons with handlers; Continue and Closed are plain objects that
  // take no tap here. LevelButton keeps a pointer to each of the four.
  level.continueButt = &Child(scene, popup, "Continue");
  level.closedButt = &Child(scene, popup, "Closed");
  Child(scene, *level.closedButt, "Label").AddComponent<engine::Text>();
}

void LevelButtons(engine::Scene& scene, engine::GameObject& ground, World& world, const MapIsland& island,
                  const std::vector<engine::Vec2>& spots, engine::GameObject& cards) {
  auto& buttons = Child(scene, ground, "Buttons");
  buttons.AddComponent<engine::RectTransform>().Stretch();
  // The shorter list sets the count: with five levels and three spots, three buttons are made. An
  // island without economy data gets none.
  for (std::size_t i = 0; i < island.economyData.size() && i < spots.size(); ++i) {
    auto& object = Child(scene, buttons, "Level" + std::to_string(i + 1));
    // A spot counts from the middle of the ground's top edge, with y pointing up: {-200, -300} is
    // 200 to the left and 300 down.
    Place(object, {0.5f, 1}, {190, 190}, spots[i]);
    auto& level = object.AddComponent<LevelButton>();
    // Level numbers start at 1 while the economy data and the spots are indexed from 0.
    level.lvl = static_cast<int>(i) + 1;
    level.world = island.worldNum;
    level.myWorld = &world;
    level.buttImg = &object.AddComponent<engine::Image>();
    level.openSprite = engine::Sprites::Get("map_level_open");
    level.closedSprite = engine::Sprites::Get("map_level_closed");
    level.button = &object.AddComponent<engine::Button>();
    auto& haptic = object.AddComponent<HapticTrigger>();
    haptic.type = VibrotapKind::SelectionChange;
    level.button->onClick.Subscribe([&level, &haptic] {
      haptic.Trigger();
      level.TriggerPopup();
    });
    auto& name = Child(scene, object, "Name");
    name.AddComponent<engine::Text>().text = std::to_string(level.lvl);
    level.levelNameRect = &name.AddComponent<engine::RectTransform>();
    level.gearsBar = &Child(scene, object, "GearsBar");  // the ring lies under the badge
    level.plusGears = &Child(scene, object, "PlusGears");
    Child(scene, *level.plusGears, "Label").AddComponent<engine::Text>();
    LevelPopup(scene, cards, level);
  }
  // The controller is added even when no button was made, so World's pointer is set in either
  // case.
  world.levelButtonsController = &buttons.AddComponent<LevelButtonsController>();
}

// The lock is built whether or not the island is open; World holds the open flag and the pointers
// to the lock's objects.
void Lock(engine::Scene& scene, engine::GameObject& ground, World& world) {
  auto& closed = Child(scene, ground, "Closed");
  world.closedObj = &closed;
  world.lockedAnims = &closed.AddComponent<engine::Animator>();
  auto& bar = Tap(scene, closed, "LockBar");
  bar.onClick.Subscribe([&world] { world.TriggerPopup(); });
  world.lockBar = &bar.gameObject();
  world.priceText = &Child(scene, bar.gameObject(), "Price").AddComponent<engine::Text>();
  Child(scene, bar.gameObject(), "Hint").AddComponent<engine::Text>();
  world.comingSoonObj = &Child(scene, closed, "ComingSoon");
  Child(scene, *world.comingSoonObj, "Label").AddComponent<engine::Text>();
  // The unlock popup is a child of the ground and not of Closed, so hiding Closed does not take
  // the popup with it.
  auto& unlock = Popup(scene, ground, "UnlockPopup", world.openPopupAnims);
  world.openPopup = &unlock;
  Child(scene, unlock, "Heading").AddComponent<engine::Text>();
  world.popupPriceText = &Child(scene, unlock, "Stars").AddComponent<engine::Text>();
  world.openButton = &Tap(scene, unlock, "Open");
  world.openButton->normalSprite = engine::Sprites::Get("button_open");
  world.openButton->spriteState.disabledSprite = engine::Sprites::Get("button_open_off");
  world.openButton->onClick.Subscribe([&world] { world.Open(); });
  Tap(scene, unlock, "Close").onClick.Subscribe([&world] { world.HidePopup(); });
}

// Returns where the level cards go.
engine::GameObject& IslandPopup(engine::Scene& scene, engine::GameObject& ground, World& world) {
  auto& popup = Popup(scene, ground, "IslandPopup", world.popupAnims);
  world.popup = &popup;
  popup.AddComponent<ClampUI>();  // wider than a narrow screen's island, it stays on the screen
  Child(scene, popup, "Heading").AddComponent<engine::Text>();
  auto& earned = Child(scene, popup, "Earned");
  world.offlineEarnText = &earned.AddComponent<engine::Text>();
  world.offlineEarnCounter = &earned.AddComponent<AmountCounter>();
  // The counter and the text share one object, but the counter has its own text pointer, which
  // must be set by hand.
  world.offlineEarnCounter->text = world.offlineEarnText;
  world.offlineEarnCounter->seconds = 0.8f;
  auto& play = Tap(scene, popup, "Play");
  play.onClick.Subscribe([&world] { world.Play(); });
  world.playButt = &play.gameObject();
  popup.AddComponent<RowFold>().row = world.playButt;  // no hole where the card offers play instead
  Tap(scene, popup, "Close").onClick.Subscribe([&world] { world.DisablePopup(); });
  auto& cards = Child(scene, popup, "Levels");  // last, so a card is drawn over the rest
  cards.AddComponent<engine::RectTransform>().Stretch();
  return cards;
}
}  // namespace

World& Build(engine::Scene& scene, engine::GameObject& content, const MapIsland& island, float top,
             const std::vector<engine::Vec2>& levelSpots) {
  auto& ground = Child(scene, content, "Island" + std::to_string(island.worldNum));
  // The ground hangs from the middle of the content's top edge. As y points up, a top of 1620
  // becomes an offset of -1620.
  auto& rect = Place(ground, {0.5f, 1}, {1000, 1300}, {0, -top});
  // With the pivot on the top edge, the offset places the island's upper edge and not its middle.
  rect.pivot = {0.5f, 1};
  auto& world = ground.AddComponent<World>();
  world.open = island.open;
  world.worldNum = island.worldNum;
  world.worldName = island.worldName;
  world.price = island.price;
  world.priceCurrencyType = island.priceCurrencyType;
  world.currencyType = island.currencyType;
  world.economyData = island.economyData;
  auto& land = Child(scene, ground, "Land").AddComponent<engine::Image>();
  land.sprite = engine::Sprites::Get(island.sprite);
  // The land is only a picture: it takes no touches, so they can reach what lies behind it, such
  // as the scrolling map.
  land.raycastTarget = false;
  auto& title = Child(scene, ground, "Title");
  title.AddComponent<engine::Text>().text = island.title;
  title.AddComponent<LangText>().chinese = island.titleZh;
  auto& cards = IslandPopup(scene, ground, world);
  LevelButtons(scene, ground, world, island, levelSpots, cards);
  // The lock is created last, so it is drawn over the title and the level buttons.
  Lock(scene, ground, world);
  return world;
}

}  // namespace MapIslandBuilder
