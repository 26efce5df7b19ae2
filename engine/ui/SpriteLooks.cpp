/*
 * Answers which shape and colours stand for a sprite. Of loads ui/sprites.json on first need, then
 * tries the exact name, the longest matching prefix and last a colour derived from the name, and
 * keeps the answer per sprite. Parse layers an entry over a given look, which is how listed
 * entries inherit the file's default section. Reload drops the table and the kept answers
 * together.
 */
#include "engine/ui/SpriteLooks.h"

#include "engine/core/Content.h"
#include "engine/ui/ColorText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Table {
  std::map<std::string, SpriteLook, std::less<>> byName;
  std::vector<std::pair<std::string, SpriteLook>> byPrefix;  // longest first
  // Keyed by address, so a changed name goes unnoticed until Reload. Map nodes stay put as others
  // are added, which keeps the references Of returns valid.
  std::map<const Sprite*, SpriteLook> resolved;
};

std::unique_ptr<Table>& Loaded() {
  static std::unique_ptr<Table> table;
  return table;
}

UiShape ShapeNamed(const std::string& name, UiShape fallback) {
  if (name == "rect" || name == "rounded") return UiShape::RoundedRect;
  if (name == "ellipse" || name == "circle") return UiShape::Ellipse;
  if (name == "star") return UiShape::Star;
  if (name == "ring") return UiShape::Ring;
  if (name == "diamond" || name == "gem") return UiShape::Diamond;
  if (name == "triangle") return UiShape::Triangle;
  if (name == "triangle_down") return UiShape::TriangleDown;
  if (name == "stripes") return UiShape::Stripes;
  return fallback;
}

Table& Get() {
  auto& table = Loaded();
  if (table) return *table;
  // Set before loading, so a missing file leaves an empty table that counts as loaded and is not
  // looked for again on each lookup.
  table = std::make_unique<Table>();
  const auto data = content::LoadJson("ui/sprites.json");
  if (!data) return *table;
  if (!data->is_object()) return *table;
  const auto section = [&](const char* name) {
    const auto it = data->find(name);
    return it != data->end() && it->is_object() ? *it : nlohmann::json::object();
  };
  // Only listed entries build on this; a sprite that matches nothing gets Fallback instead.
  const SpriteLook base = SpriteLooks::Parse(section("default"), SpriteLook{});
  const nlohmann::json sprites = section("sprites");
  for (auto it = sprites.begin(); it != sprites.end(); ++it) table->byName[it.key()] = SpriteLooks::Parse(*it, base);
  const nlohmann::json prefixes = section("prefixes");
  for (auto it = prefixes.begin(); it != prefixes.end(); ++it) {
    table->byPrefix.emplace_back(it.key(), SpriteLooks::Parse(*it, base));
  }
  // Of takes the first prefix that fits, so of "icon_" and "icon_gold" the longer must come first.
  std::sort(table->byPrefix.begin(), table->byPrefix.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return *table;
}

Color ColorField(const nlohmann::json& entry, const char* field, Color fallback) {
  if (!entry.contains(field) || !entry[field].is_string()) return fallback;
  return ParseColor(entry[field].get<std::string>()).value_or(fallback);
}
}  // namespace

SpriteLook SpriteLooks::Parse(const nlohmann::json& entry, SpriteLook look) {
  if (!entry.is_object()) return look;
  look.shape = ShapeNamed(entry.value("shape", std::string()), look.shape);
  // Comes before radius is read, so "rect" with a radius of 8 still ends up with 8.
  if (entry.value("shape", std::string()) == "rect") look.radius = 0;
  look.color = ColorField(entry, "color", look.color);
  look.radius = entry.value("radius", look.radius);
  if (entry.contains("inner") && entry["inner"].is_object()) {
    const auto& inner = entry["inner"];
    look.hasInner = true;
    // Missing inner fields follow the outer shape and colour just settled, so this must come after
    // them; an entry without "inner" keeps what the given look had.
    look.innerShape = ShapeNamed(inner.value("shape", std::string()), look.shape);
    look.innerColor = ColorField(inner, "color", look.color);
    look.innerScale = inner.value("scale", look.innerScale);
  }
  return look;
}

SpriteLook SpriteLooks::Fallback(std::string_view name) {
  // FNV-1a of the name picks a hue; soft saturation and high value keep it pleasant on dark.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  const float hue = static_cast<float>(h % 360) / 60.0f;
  const float s = 0.45f, v = 0.85f;
  // Worked case: h % 360 = 90 gives hue 1.5, so c = 0.3825, x = 0.19125, m = 0.4675 and the colour
  // is about (0.66, 0.85, 0.47).
  const float c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  SpriteLook look;
  look.color = {r + m, g + m, b + m, 1};
  return look;
}

const SpriteLook& SpriteLooks::Of(const Sprite* sprite) {
  static const SpriteLook plain{.shape = UiShape::RoundedRect, .color = Color::White(), .radius = 0};
  if (!sprite) return plain;
  Table& table = Get();
  if (auto it = table.resolved.find(sprite); it != table.resolved.end()) return it->second;
  SpriteLook look = Fallback(sprite->name);
  if (auto it = table.byName.find(sprite->name); it != table.byName.end()) {
    look = it->second;
  } else {
    for (const auto& [prefix, prefixLook] : table.byPrefix) {
      if (sprite->name.starts_with(prefix)) {
        look = prefixLook;
        break;
      }
    }
  }
  return table.resolved.emplace(sprite, look).first->second;
}

// References that Of returned for sprites die with the table; the next Of given a sprite reads the
// file again.
void SpriteLooks::Reload() { Loaded().reset(); }

}  // namespace engine
