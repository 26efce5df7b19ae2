/*
 * Builds the settings button, the settings popup, a second popup that asks before going home, and
 * a consent screen with its own controller. The buttons made here forward taps to the
 * SettingsController, which gets the panels and the on and off images through its fields. The
 * handlers hold it by reference, so it must outlive them. SaveTransferBuilder adds its own row to
 * the same panel.
 */
#include "game/navigation/screens/SettingsBuilder.h"

#include "game/navigation/screens/SaveTransferBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/navigation/screens/ConsentScreenBuilder.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/services/GDPRController.h"
#include "game/ui/RowFold.h"

namespace SettingsBuilder {
using namespace ScreenKit;

namespace {
// Shown only where consent is asked for; the screen it opens is this scene's own copy of the
// loading screen's, able to close.
void ConsentButton(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& panel,
                   SettingsController& settings) {
  auto& button = Child(scene, panel, "Consent");
  button.AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.EnableGDPRCanvas(); });
  settings.gdprButton = &button;
  // The fold sits on the panel and points at the button, so switching the button off does not
  // switch off the fold's own object.
  panel.AddComponent<RowFold>().row = &button;
  auto& gdpr = Child(scene, canvas, "ConsentControl").AddComponent<GDPRController>();
  gdpr.askCountry = false;
  gdpr.setGDPROnStart = false;
  settings.gdprCanvas = &ConsentScreenBuilder::Build(scene, canvas, gdpr, true);
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas, SettingsController& settings) {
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
  auto& smooth = Child(scene, panel, "SmoothEdges");
  settings.aaToggle = &smooth.AddComponent<engine::Toggle>();
  // The starting value is set before the handler is subscribed, so building the panel cannot call
  // SetAA.
  settings.aaToggle->SetIsOn(true, false);
  // The new value is dropped here: SetAA is called without it whichever way the toggle went.
  settings.aaToggle->onValueChanged.Subscribe([&settings](bool) { settings.SetAA(); });
  settings.aaOnImg = &Child(scene, smooth, "On");
  settings.aaOffImg = &Child(scene, smooth, "Off");
  // Builds one language button and hands its two state objects out through the reference
  // parameters, so each call fills the controller's own fields directly. The index is copied into
  // the click handler, since the parameter ends with the call. English sends 0 and Chinese sends
  // 1, and these numbers must agree with what ChangeLanguage expects.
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
  Child(scene, panel, "Home").AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.EnableHomeBar(); });
  // The panel's Home button only calls EnableHomeBar; Home itself is called from the Yes button of
  // this second popup.
  auto& home = Popup(scene, canvas, "HomeBar", settings.homeBarAnims);
  settings.homeBar = &home;
  Label(scene, home, "Question");
  Child(scene, home, "Yes").AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.Home(); });
  Child(scene, home, "No").AddComponent<engine::Button>().onClick.Subscribe([&settings] { settings.DisableHomeBar(); });
  // This call and the next add their rows to the panel, so it has to exist by now.
  SaveTransferBuilder::Build(scene, panel);
  ConsentButton(scene, canvas, panel, settings);
}

}  // namespace SettingsBuilder
