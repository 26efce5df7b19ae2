/*
 * Turns a number into a sprite through a table read from the content file on first use and cached
 * until Reload. Each lookup and the size go through the same cache, so they agree on one
 * numbering.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/core/Content.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
namespace {
std::unique_ptr<std::vector<const Sprite*>>& LoadedIcons() {
  static std::unique_ptr<std::vector<const Sprite*>> icons;
  return icons;
}

const std::vector<const Sprite*>& Icons() {
  auto& icons = LoadedIcons();
  if (icons) return *icons;
  // The empty table is stored before the file is read, so a failed load counts as loaded and is
  // not tried again until Reload.
  icons = std::make_unique<std::vector<const Sprite*>>();
  if (const auto data = content::LoadJson("ui/sprite_sheet.json")) {
    for (const std::string& name : SpriteSheet::ParseNames(*data)) icons->push_back(Sprites::Get(name));
  }
  return *icons;
}
}  // namespace

std::vector<std::string> SpriteSheet::ParseNames(const nlohmann::json& data) {
  std::vector<std::string> names;
  if (!data.is_object() || !data.contains("icons") || !data["icons"].is_array()) return names;
  // A non-string entry becomes an empty name instead of being skipped, so later numbers hold: in
  // ["a", 5, "b"], "b" stays entry 2.
  for (const auto& entry : data["icons"]) names.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
  return names;
}

const Sprite* SpriteSheet::Icon(int index) {
  const auto& icons = Icons();
  if (index < 0 || index >= static_cast<int>(icons.size())) return nullptr;
  return icons[static_cast<std::size_t>(index)];
}

int SpriteSheet::size() { return static_cast<int>(Icons().size()); }

void SpriteSheet::Reload() { LoadedIcons().reset(); }

}  // namespace engine
