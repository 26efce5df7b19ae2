#include "game/navigation/screens/SpeedGaugeBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/navigation/screens/ScreenKit.h"

namespace SpeedGaugeBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, BallsSpeedSpawnController& speed) {
  auto& gauge = Child(scene, canvas, "SpeedGauge");
  speed.fillObj = &Child(scene, gauge, "Normal");
  speed.fillImg = &Picture(scene, *speed.fillObj, "Fill", "speed_fill");
  speed.autoObj = &Child(scene, gauge, "Auto");
  speed.autoFillImg = &Picture(scene, *speed.autoObj, "Fill", "speed_fill_auto");
  speed.autoTimerObj = &Child(scene, gauge, "AutoTimer");
  speed.autoTimerText = &Label(scene, *speed.autoTimerObj, "Text");
  speed.adsButt = &Child(scene, gauge, "AutoOffer");
  speed.adsButt->AddComponent<engine::Button>().onClick.Subscribe([&speed] { speed.EnableAuto(); });
  // The auto tutorial points at the offer, so the offer is what stays lit.
  // The layout places the offer's rectangle made here.
  speed.tutorFinger = &TutorFinger(scene, gauge, &speed.adsButt->AddComponent<engine::RectTransform>());
}

}  // namespace SpeedGaugeBuilder
