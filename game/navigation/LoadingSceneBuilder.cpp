#include "game/navigation/LoadingSceneBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/navigation/HudLayout.h"
#include "game/navigation/LoadingController.h"
#include "game/navigation/screens/ConsentScreenBuilder.h"
#include "game/services/GDPRController.h"
#include "game/ui/LangObjSwitch.h"

#include <string>

namespace LoadingSceneBuilder {
namespace {
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

}  // namespace

void Build(engine::Scene& scene) {
  auto& systems = scene.CreateObject("Loading");
  auto& loading = systems.AddComponent<LoadingController>();
  auto& gdpr = systems.AddComponent<GDPRController>();
  auto& canvas = scene.CreateObject("Canvas");
  // In drawing order: the consent screen comes last, over everything.
  for (const char* decoration : {"Backdrop", "Logo"}) Child(scene, canvas, decoration);
  // The game's name is a picture of words: each language has its own, the Chinese one with the
  // Latin name under it.
  auto& titles = Child(scene, canvas, "Titles");
  auto& names = titles.AddComponent<LangObjSwitch>();
  names.engObj = &Child(scene, titles, "Title");
  names.chineseObj = &Child(scene, titles, "TitleZh");
  Child(scene, canvas, "Hint");
  auto& bar = Child(scene, canvas, "Bar");
  loading.loadingFill = &Child(scene, bar, "Fill").AddComponent<engine::Image>();
  ConsentScreenBuilder::Build(scene, canvas, gdpr, false);
  HudLayout::ApplyFile(scene, canvas, "ui/loading_screen.json");
}

}  // namespace LoadingSceneBuilder
