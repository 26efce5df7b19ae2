#include "game/navigation/screens/ConsentScreenBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Toggle.h"
#include "game/navigation/screens/ScreenKit.h"

namespace ConsentScreenBuilder {
using ScreenKit::Child;

engine::GameObject& Build(engine::Scene& scene, engine::GameObject& canvas, GDPRController& gdpr, bool closable) {
  auto& shade = Child(scene, canvas, "Consent");
  shade.SetActive(false);
  gdpr.gdprCanvas = &shade;
  auto& screen = Child(scene, shade, "Panel");
  auto& toggle = Child(scene, screen, "Accept");
  gdpr.acceptToggle = &toggle.AddComponent<engine::Toggle>();
  gdpr.acceptToggle->graphic = &Child(scene, toggle, "Check").AddComponent<engine::Image>();
  auto& ok = Child(scene, screen, "Ok");
  gdpr.okButton = &ok.AddComponent<engine::Button>();
  // Greyed until the box is ticked, so the player sees why OK does nothing.
  gdpr.okButton->normalSprite = engine::Sprites::Get("button_open");
  gdpr.okButton->spriteState.disabledSprite = engine::Sprites::Get("button_open_off");
  gdpr.okButton->onClick.Subscribe([&gdpr] { gdpr.Accept(); });
  Child(scene, screen, "Terms").AddComponent<engine::Button>().onClick.Subscribe([&gdpr] { gdpr.OpenTermsOfUseUrl(); });
  Child(scene, screen, "Privacy").AddComponent<engine::Button>().onClick.Subscribe([&gdpr] { gdpr.OpenPrivacyPolicyUrl(); });
  if (closable) {
    // Over a level the screen is one popup among others: it takes every tap while shown.
    shade.AddComponent<engine::Modal>().framed = false;
    Child(scene, screen, "Close").AddComponent<engine::Button>().onClick.Subscribe([&gdpr] { gdpr.Close(); });
  }
  return shade;
}

}  // namespace ConsentScreenBuilder
