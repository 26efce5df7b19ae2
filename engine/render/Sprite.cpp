/*
 * Looks names up in a map that grows on demand; each Sprite is separately allocated and never
 * removed, so handed-out pointers stay put.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <memory>

namespace engine {

const Sprite* Sprites::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> registry;
  auto it = registry.find(name);
  if (it == registry.end()) {
    it = registry.emplace(std::string(name), std::make_unique<Sprite>(Sprite{std::string(name)})).first;
  }
  return it->second.get();
}

}  // namespace engine
