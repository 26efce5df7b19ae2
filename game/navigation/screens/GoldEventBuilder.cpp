/*
 * Builds the carrier with its button, the countdown bar and the offer popup under the canvas, and
 * stores pointers to them in the event controller. A tap on the carried button calls ShowPopUp; in
 * the offer, Start calls Activate and Close calls DisablePopUp. The handlers hold the controller
 * by reference, so it must outlive the buttons.
 */
#include "game/navigation/screens/GoldEventBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace GoldEventBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, ThreeGoldBallsController& event) {
  auto& carrier = Child(scene, canvas, "GoldEventCarrier");
  event.moveObj = &carrier;
  auto& button = Child(scene, carrier, "Button");
  button.transform().localScale = {0, 0, 0};  // grows in when offered
  event.button = &button;
  event.buttonB = &button.AddComponent<engine::Button>();
  event.buttonB->onClick.Subscribe([&event] { event.ShowPopUp(); });
  // The finger hangs from the carrier, not from the button, whose zero starting scale would shrink
  // a child to nothing.
  event.tutorFinger = &TutorFinger(scene, carrier);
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

}  // namespace GoldEventBuilder
