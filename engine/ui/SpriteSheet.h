#pragma once
// engine/ui/SpriteSheet: the inline icons of rich text, by number: <sprite=N> shows entry N.
//
// The table is content/ui/sprite_sheet.json, {"icons": ["coin_coins", ...]}: entry N is the
// name of a sprite, drawn with its look (engine/ui/SpriteLooks). The game's numbering is its
// own (currency coins first, then their stars); an entry that is missing shows nothing.
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

class SpriteSheet {
 public:
  // The sprite of entry `index`, or nullptr when the table has no such entry.
  static const Sprite* Icon(int index);
  static int size();
  // The names a table file lists, in order; entries that are not names are left empty.
  static std::vector<std::string> ParseNames(const nlohmann::json& data);
  // Forgets the table, so the next lookup reads the file again.
  static void Reload();
};

}  // namespace engine
