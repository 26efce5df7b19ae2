/*
 * Applies a JSON list of entries to the objects below a root. For each entry ApplyLayout expands
 * the path over its range, finds or makes the objects, then sets rectangle, image, text and active
 * flag before calling the caller's hook. Fields an entry leaves out keep the value the object has,
 * so an entry describes changes only. An entry that cannot be used is logged or passed over, and
 * the ones after it still apply.
 */
#include "engine/ui/LayoutFile.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {
namespace {
// Empty parts are dropped, so "A//B/" gives A and B. A path with no parts at all makes Find return
// the root itself.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > start) parts.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

GameObject* Child(GameObject& parent, const std::string& name) {
  for (Transform* child : parent.transform().children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

void Find(Scene& scene, GameObject& at, const std::vector<std::string>& parts, std::size_t i, bool create,
          std::vector<GameObject*>& out) {
  if (i == parts.size()) {
    out.push_back(&at);
    return;
  }
  if (parts[i] == "*") {
    for (Transform* child : at.transform().children()) Find(scene, child->gameObject(), parts, i + 1, create, out);
    return;
  }
  GameObject* next = Child(at, parts[i]);
  // Only the named object itself is made: creating the way to it too would plant a copy of a
  // decoration under every child a "*" stands for.
  if (!next && create && i + 1 == parts.size()) next = &scene.CreateObject(parts[i], &at.transform());
  if (next) Find(scene, *next, parts, i + 1, create, out);
}

// "screen": "landscape" or "portrait" keeps an entry to screens of that shape.
bool ForThisScreen(const nlohmann::json& entry) {
  const auto it = entry.find("screen");
  if (it == entry.end() || !it->is_string()) return true;
  const bool landscape = Screen::width() > Screen::height();
  // A square screen counts as portrait. A string other than these two matches no screen, so its
  // entry is skipped.
  return *it == (landscape ? "landscape" : "portrait");
}

// Writes to `out` only when the field is a pair of numbers, which lets callers pass a live field
// and keep its value otherwise.
bool ReadVec2(const nlohmann::json& entry, const char* field, Vec2& out) {
  const auto it = entry.find(field);
  if (it == entry.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

TextAlignment AlignmentNamed(const std::string& name, TextAlignment fallback) {
  static constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kNames{{
      {"top-left", TextAlignment::TopLeft},
      {"top", TextAlignment::Top},
      {"top-right", TextAlignment::TopRight},
      {"left", TextAlignment::Left},
      {"center", TextAlignment::Center},
      {"right", TextAlignment::Right},
      {"bottom-left", TextAlignment::BottomLeft},
      {"bottom", TextAlignment::Bottom},
      {"bottom-right", TextAlignment::BottomRight},
  }};
  for (const auto& [n, a] : kNames) {
    if (n == name) return a;
  }
  return fallback;
}

Color ColorField(const nlohmann::json& data, const char* field, Color fallback) {
  const auto it = data.find(field);
  if (it == data.end() || !it->is_string()) return fallback;
  return ParseColor(it->get<std::string>()).value_or(fallback);
}

void Rectangle(GameObject& object, const nlohmann::json& entry, int step) {
  static constexpr std::array<const char*, 9> kFields{"anchorMin", "anchorMax", "pivot",      "size", "offset",
                                                      "stretch",   "step",      "anchorStep", "fit"};
  bool any = false;
  // An entry that names none of these fields must not give its object a RectTransform, so a new
  // field read below has to join this list too.
  for (const char* f : kFields) any = any || entry.contains(f);
  if (!any) return;
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) rt = &object.AddComponent<RectTransform>();
  // Comes before the reads below, so an entry can stretch a rectangle and still set its own
  // anchors or size.
  if (entry.value("stretch", false)) rt->Stretch();
  ReadVec2(entry, "anchorMin", rt->anchorMin);
  ReadVec2(entry, "anchorMax", rt->anchorMax);
  ReadVec2(entry, "pivot", rt->pivot);
  ReadVec2(entry, "size", rt->sizeDelta);
  ReadVec2(entry, "offset", rt->anchoredPosition);
  if (const auto fit = entry.find("fit"); fit != entry.end() && fit->is_number()) {
    rt->fitMargin = {fit->get<float>(), fit->get<float>()};
  } else {
    ReadVec2(entry, "fit", rt->fitMargin);
  }
  Vec2 d;
  // Added to the offset just read, or to the present position when the entry has none. With offset
  // [0, -10] and step [0, -50], the third object of a range (step 2) lands at y = -110.
  if (ReadVec2(entry, "step", d)) rt->anchoredPosition = rt->anchoredPosition + d * static_cast<float>(step);
  if (ReadVec2(entry, "anchorStep", d)) {
    rt->anchorMin = rt->anchorMin + d * static_cast<float>(step);
    rt->anchorMax = rt->anchorMax + d * static_cast<float>(step);
  }
}

void ImageFields(GameObject& object, const nlohmann::json& data, int step) {
  if (!data.is_object()) return;
  auto* image = object.GetComponent<Image>();
  if (!image) image = &object.AddComponent<Image>();
  // `step` counts from the start of the range, so a range of 5 to 7 uses sprites 0 to 2. Past the
  // end of the list the single "sprite" is used, and without that the image keeps the one it has.
  if (data.contains("sprites") && data["sprites"].is_array() && step < static_cast<int>(data["sprites"].size()) &&
      data["sprites"][static_cast<std::size_t>(step)].is_string()) {
    image->sprite = Sprites::Get(data["sprites"][static_cast<std::size_t>(step)].get<std::string>());
  } else if (data.contains("sprite") && data["sprite"].is_string()) {
    image->sprite = Sprites::Get(data["sprite"].get<std::string>());
  }
  image->color = ColorField(data, "color", image->color);
  const std::string fill = data.value("fill", std::string());
  if (fill == "horizontal") image->fillMethod = Image::FillMethod::Horizontal;
  if (fill == "vertical") image->fillMethod = Image::FillMethod::Vertical;
  image->fillFromEnd = data.value("fillFromEnd", image->fillFromEnd);
  image->raycastTarget = data.value("raycast", image->raycastTarget);
  if (const auto uv = data.find("uvRect"); uv != data.end() && uv->is_array() && uv->size() == 4) {
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) v[i] = (*uv)[i].is_number() ? (*uv)[i].get<float>() : 0.0f;
    image->uvRect = {v[0], v[1], v[2], v[3]};
  }
}

void TextFields(GameObject& object, const nlohmann::json& data) {
  if (!data.is_object()) return;
  auto* text = object.GetComponent<Text>();
  if (!text) text = &object.AddComponent<Text>();
  if (data.contains("text") && data["text"].is_string()) text->text = data["text"].get<std::string>();
  text->fontSize = data.value("fontSize", text->fontSize);
  text->color = ColorField(data, "color", text->color);
  text->bold = data.value("bold", text->bold);
  // The present alignment is the fallback, so a missing or unknown name changes nothing. Names
  // must match exactly, including case.
  text->alignment = AlignmentNamed(data.value("align", std::string()), text->alignment);
  text->wrap = data.value("wrap", text->wrap);
  text->shrinkToFit = data.value("shrink", text->shrinkToFit);
}
// The largest difference between the two ends, so a range may cover 1001 numbers.
constexpr long long kMaxRange = 1000;
}  // namespace

// Returns how many times an object was set up, not how many objects: one reached by two entries
// counts twice.
int ApplyLayout(Scene& scene, GameObject& root, const nlohmann::json& entries, const std::string& source,
                const LayoutExtra& extra) {
  if (!entries.is_array()) {
    log::Error(source + ": the layout is not a list of entries");
    return 0;
  }
  int reached = 0;
  std::vector<GameObject*> found;
  for (const auto& entry : entries) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || !ForThisScreen(entry)) continue;
    const std::string pattern = entry["path"].get<std::string>();
    // Without {n}, or with {n} but no usable range, the entry runs once with 0. With a range of 1
    // to 3, "Slot{n}" runs for Slot1, Slot2 and Slot3, as steps 0, 1 and 2. A range that ends
    // below its start does not run at all.
    int first = 0, last = 0;
    const bool ranged = pattern.find("{n}") != std::string::npos;
    if (ranged) {
      const auto range = entry.value("range", nlohmann::json::array());
      if (range.is_array() && range.size() == 2 && range[0].is_number_integer() && range[1].is_number_integer()) {
        first = range[0].get<int>();
        last = range[1].get<int>();
      }
    }
    // A layout names a handful of objects per entry; a longer range is a typo.
    if (static_cast<long long>(last) - first > kMaxRange) {
      log::Error(source + ": " + pattern + " has a range longer than " + std::to_string(kMaxRange) + "; skipped");
      continue;
    }
    // Covers the whole entry: what was set before an exception stays set, and the loop goes on
    // with the next entry.
    try {
      // Counted wider than int, so a range ending at the largest int still ends.
      for (long long step = first; step <= last; ++step) {
        const int n = static_cast<int>(step);
        std::string path = pattern;
        for (std::size_t at; ranged && (at = path.find("{n}")) != std::string::npos;) path.replace(at, 3, std::to_string(n));
        found.clear();
        Find(scene, root, Split(path), 0, entry.value("create", false), found);
        if (found.empty()) log::Warning(source + ": no object at " + path);
        for (GameObject* object : found) {
          Rectangle(*object, entry, n - first);
          if (entry.contains("image")) ImageFields(*object, entry["image"], n - first);
          if (entry.contains("text")) TextFields(*object, entry["text"]);
          if (entry.contains("active") && entry["active"].is_boolean()) object->SetActive(entry["active"].get<bool>());
          // The hook gets `n`, the number used in the path, where the functions above get the step
          // from the start of the range.
          if (extra) extra(*object, entry, n);
          ++reached;
        }
      }
    } catch (const nlohmann::json::exception& error) {
      // A field of the wrong type (a list where a flag belongs) must not take the screen down.
      log::Error(source + ": " + pattern + " has a field of the wrong type (" + error.what() +
                 "); the rest of the entry is skipped");
    }
  }
  return reached;
}

}  // namespace engine::ui
