/*
 * Lays a screen's interface out from a JSON file under content. ApplyFile makes sure the object
 * has a Canvas, takes the scaling settings from the file's "canvas" object, then hands the
 * "elements" array to the engine's ApplyLayout with Extras as a callback. Extras adds the fields
 * that belong to the game and not to the engine. Its helpers share one pattern: leave the object
 * alone when the field is missing or has the wrong shape, otherwise reuse the component already
 * there or add one.
 */
#include "game/navigation/HudLayout.h"

#include "engine/core/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutFile.h"
#include "game/economy/SetCurrencySpriteByID.h"
#include "game/scene_helpers/RawImageTiler.h"
#include "game/ui/Caption.h"
#include "game/ui/Captions.h"
#include "game/ui/LangText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace HudLayout {
namespace {

// "captions": { "en": ..., "zh": ... }: a label's words in both languages.
void BothLanguages(engine::GameObject& object, const nlohmann::json& entry) {
  const auto it = entry.find("captions");
  if (it == entry.end() || !it->is_object()) return;
  auto* caption = object.GetComponent<Caption>();
  if (!caption) caption = &object.AddComponent<Caption>();
  caption->english = it->value("en", std::string());
  // Without a "zh" the English words stand in, so english has to be assigned first.
  caption->chinese = it->value("zh", caption->english);
}

// A fixed caption of the layout follows the language: its Chinese is the entry's "zh" or the
// caption file's (entries that give both languages themselves have a Caption instead).
void Translation(engine::GameObject& object, const nlohmann::json& entry) {
  const auto text = entry.find("text");
  if (text == entry.end() || !text->is_object() || entry.contains("captions")) return;
  const auto caption = text->find("text");
  if (caption == text->end() || !caption->is_string()) return;
  // The entry's own "zh" wins over the caption file. An empty "zh" therefore keeps a LangText from
  // being added even where the caption file has a translation.
  std::string chinese = entry.value("zh", Captions::Chinese(caption->get<std::string>()));
  if (chinese.empty()) return;
  auto* lang = object.GetComponent<LangText>();
  if (!lang) lang = &object.AddComponent<LangText>();
  lang->chinese = std::move(chinese);
}

void CurrencySprites(engine::GameObject& object, const nlohmann::json& entry) {
  const auto it = entry.find("currencySprites");
  if (it == entry.end() || !it->is_array()) return;
  auto* picker = object.GetComponent<SetCurrencySpriteByID>();
  if (!picker) picker = &object.AddComponent<SetCurrencySpriteByID>();
  // Emptied first, so that applying a layout to an object that already has a picker replaces its
  // list instead of lengthening it.
  picker->sprites.clear();
  // The position in the list is the currency number, so an entry that is not a string still takes
  // a slot: in ["a", null, "c"] the last stays at index 2.
  for (const auto& name : *it) picker->sprites.push_back(engine::Sprites::Get(name.is_string() ? name.get<std::string>() : ""));
}

// "tileDir": [x, y]: the image's picture scrolls (RawImageTiler), picture units per second.
void Scrolling(engine::GameObject& object, const nlohmann::json& entry) {
  const auto it = entry.find("tileDir");
  if (it == entry.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return;
  auto* tiler = object.GetComponent<RawImageTiler>();
  if (!tiler) tiler = &object.AddComponent<RawImageTiler>();
  tiler->tileDir = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

void Extras(engine::GameObject& object, const nlohmann::json& entry, int) {
  BothLanguages(object, entry);
  Scrolling(object, entry);
  CurrencySprites(object, entry);
  Translation(object, entry);
}
}  // namespace

void Apply(engine::Scene& scene, engine::GameObject& canvas) { ApplyFile(scene, canvas, "ui/level_screen.json"); }

void ApplyFile(engine::Scene& scene, engine::GameObject& canvasObject, const char* source) {
  // The canvas is added before the file is read, so the object has one even when loading fails.
  auto& canvas = canvasObject.GetComponent<engine::Canvas>() ? *canvasObject.GetComponent<engine::Canvas>()
                                                              : canvasObject.AddComponent<engine::Canvas>();
  const auto data = engine::content::LoadJson(source);
  if (!data || !data->is_object()) return;  // reported by the loader; the HUD is then not drawn
  const auto settings = data->value("canvas", nlohmann::json::object());
  const auto reference = settings.value("referenceResolution", nlohmann::json::array());
  if (reference.is_array() && reference.size() == 2) {
    canvas.referenceResolution = {reference[0].get<float>(), reference[1].get<float>()};
  }
  // The default is the canvas's present value: a file without "match" leaves it as it was.
  canvas.matchWidthOrHeight = settings.value("match", canvas.matchWidthOrHeight);
  engine::ui::ApplyLayout(scene, canvasObject, data->value("elements", nlohmann::json::array()), source, Extras);
}

}  // namespace HudLayout
