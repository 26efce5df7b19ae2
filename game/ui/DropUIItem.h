#pragma once
// DropUIItem: an earned star or gem shown as an icon that pops up where it was earned and flies
// to its counter. The wallets hold the true count at once; the counter only rises by
// `collectCount` when the icon lands.
//
// The flight starts whenever the icon is activated and runs on real time, so it goes on while
// the game is frozen. Two phases: a pop-up over `startDropTime` seconds that rises by
// `startDropHeight` along `startDropCurve`, then the flight to where `target` is at that moment,
// `flyTime` seconds per viewport unit of distance along `flyCurve`. Curves may overshoot; the
// blend is not clamped. A phase with no duration is skipped, so an icon already at its target
// with no pop-up lands at once. After landing a pooled icon deactivates itself so that its maker
// can launch it again; any other icon is destroyed. An icon deactivated in flight never lands.
//
// Viewport units are fractions of the screen, so a flight reads the same on every screen. There
// is no camera yet: icons live in the screen layout's units, and `viewportSize` (the screen in
// those units) converts them. A camera's viewport takes its place when cameras exist.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/ui/EasingCurve.h"
#include "game/ui/MinMaxSlider.h"
#include "game/economy/BigInteger.h"

class DropUIItem : public engine::Behaviour<DropUIItem> {
 public:
  // Star: the stars wallet's row; Crystall: the gems label; Other: raises onComplete;
  // MainMenuStar: the map's star row of currency `id`.
  enum class Type { Star = 0, Crystall = 1, Other = 2, MainMenuStar = 3 };
  static constexpr engine::Vec2 kReferenceViewport{1080, 1920};  // portrait layout units

  engine::Vec2 viewportSize = kReferenceViewport;
  MinMaxSlider startDropTime{0};  // no pop-up unless the template asks for one
  EasingCurve startDropCurve = EasingCurve::Overshoot();
  float startDropHeight = 0;  // viewport units
  MinMaxSlider flyTime{1.0f};  // seconds per viewport unit
  EasingCurve flyCurve = EasingCurve::EaseInOut();
  bool haptic = true;
  engine::Transform* target = nullptr;
  BigInteger collectCount;
  Type type = Type::Star;
  int id = 0;  // the currency of a MainMenuStar icon
  engine::Event<> onComplete;
  bool pooled = false;
  engine::Vec2 startPos;  // viewport position where the current phase began

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }

 private:
  engine::Routine Fly();
  void Place(engine::Vec2 from, engine::Vec2 to, float blend);
  engine::Vec2 ViewportOf(engine::Vec3 position) const;
  void Land();
};
