#include "game/balls/UIDropMoneySpawner.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/CurrentCurrencyId.h"

#include <charconv>
#include <cmath>

void UIDropMoneySpawner::Start() {
  if (dropMoney) pool_.Fill(*dropMoney, dropMoney->transform().parent(), kStartTexts);
}

void UIDropMoneySpawner::OnDestroy() {
  pool_.Release();
  if (instance == this) instance = nullptr;
}

void UIDropMoneySpawner::SpawnNew(std::string_view text, bool gold) { Show(text, gold, nullptr); }

void UIDropMoneySpawner::SpawnNew(std::string_view text, bool gold, engine::Vec3 worldPoint) {
  Show(text, gold, &worldPoint);
}

DropMoney* UIDropMoneySpawner::Show(std::string_view text, bool gold, const engine::Vec3* worldPoint) {
  if (DreamControler::IsDreaming() || !dropMoney) return nullptr;
  DropMoney& item = pool_.Take(*dropMoney, dropMoney->transform().parent());
  // Placed while still off, so that its float-up animation starts from there; the layout keeps
  // an offset the game gives an element.
  engine::Vec3 place;
  if (worldPoint && CanvasPointOf(*worldPoint, place)) {
    item.transform().SetPosition(place);
  } else {
    item.transform().localPosition = dropMoney->transform().localPosition;
  }
  KeepClearOfShownTexts(item, gold);
  // The copy wakes on its first showing; its text is found then.
  item.gameObject().SetActive(true);
  if (item.text) Write(*item.text, text, gold);
  ++spawned_;
  return &item;
}

// Two payments at one spot in one moment (two balls into a collector, collectors side by side)
// would draw their texts over each other. The newer text starts a line below the one it would
// cover: below, because the older one is further into its rise and pulls away upwards. A few
// lines at most, so a burst of payments stays near where it was made.
void UIDropMoneySpawner::KeepClearOfShownTexts(DropMoney& item, bool gold) const {
  constexpr int kMostLines = 3;
  const float line = (gold ? goldSize : normalSize) * 1.15f;
  const float width = (gold ? goldSize : normalSize) * 4.0f;  // about a short amount with its icon
  engine::Vec3 place = item.transform().position();
  int moved = 0;
  for (; moved < kMostLines; ++moved) {
    const engine::Vec3* covered = nullptr;
    engine::Vec3 other;
    pool_.ForEachOut([&](const DropMoney& shown) {
      if (&shown == &item || covered || !shown.gameObject().activeSelf()) return;
      other = shown.transform().position();
      if (std::abs(other.x - place.x) < width && std::abs(other.y - place.y) < line) covered = &other;
    });
    if (!covered) break;
    place.y = covered->y - line;
  }
  if (moved > 0) item.transform().SetPosition(place);
}

bool UIDropMoneySpawner::CanvasPointOf(engine::Vec3 world, engine::Vec3& canvasPoint) const {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!camera || !canvas) return false;
  const float scale = canvas->scaleFactor();
  if (!(scale > 0) || engine::Screen::width() <= 0) return false;
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  if (screen.z <= 0) return false;
  // Interface positions are canvas units from the screen's bottom-left corner.
  canvasPoint = {screen.x / scale, screen.y / scale, 0};
  return true;
}

void UIDropMoneySpawner::Write(engine::Text& label, std::string_view amount, bool gold) const {
  label.color = gold ? goldColor : normalColor;
  label.fontSize = gold ? goldSize : normalSize;
  char id[12];
  const auto end = std::to_chars(id, id + sizeof id, CurrentCurrencyId()).ptr;
  // Appended piece by piece into the string the label already owns: no new buffer once warm.
  std::string& out = label.text;
  out.clear();
  out += "<b>+<sprite=";
  out.append(id, end);
  out += '>';
  out += amount;
  out += "</b>";
}
