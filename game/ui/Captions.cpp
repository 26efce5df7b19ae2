/*
 * Both lookups search one shared JSON object, and a missing file, section or entry simply reads as
 * not found.
 */
#include "game/ui/Captions.h"

#include "engine/core/Content.h"

#include <nlohmann/json.hpp>

namespace Captions {
namespace {
// Read once per run: the captions do not change while the game runs.
const nlohmann::json& File() {
  // Loaded at the first lookup. The empty object stands in for a file that fails to load, so the
  // searches need no separate check.
  static const nlohmann::json data = engine::content::LoadJson("ui/captions.json").value_or(nlohmann::json::object());
  return data;
}
}  // namespace

std::string Chinese(std::string_view english) {
  const auto zh = File().find("zh");
  if (zh == File().end() || !zh->is_object()) return {};
  // The match is exact, including case and spaces, so rewording an English caption in a layout
  // loses its translation until the file's key changes too.
  const auto it = zh->find(std::string(english));
  return it != zh->end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool KeptAsIs(std::string_view caption) {
  const auto kept = File().find("keepAsIs");
  if (kept == File().end() || !kept->is_array()) return false;
  for (const auto& entry : *kept) {
    if (entry.is_string() && entry.get<std::string>() == caption) return true;
  }
  return false;
}

}  // namespace Captions
