#include "game/navigation/LoadingSceneBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/navigation/HudLayout.h"
#include "game/navigation/LoadingController.h"
#include "game/services/GDPRController.h"
#include "game/services/RegionTool.h"

#include <string>

namespace LoadingSceneBuilder {
namespace {
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

void ConsentScreen(engine::Scene& scene, engine::GameObject& canvas, GDPRController& gdpr) {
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
}
}  // namespace

void Build(engine::Scene& scene) {
  auto& systems = scene.CreateObject("Loading");
  auto& loading = systems.AddComponent<LoadingController>();
  systems.AddComponent<RegionTool>();
  auto& gdpr = systems.AddComponent<GDPRController>();
  auto& canvas = scene.CreateObject("Canvas");
  // In drawing order: the consent screen comes last, over everything.
  for (const char* decoration : {"Backdrop", "Logo", "Title", "Hint"}) Child(scene, canvas, decoration);
  auto& bar = Child(scene, canvas, "Bar");
  loading.loadingFill = &Child(scene, bar, "Fill").AddComponent<engine::Image>();
  ConsentScreen(scene, canvas, gdpr);
  HudLayout::ApplyFile(scene, canvas, "ui/loading_screen.json");
}

}  // namespace LoadingSceneBuilder
