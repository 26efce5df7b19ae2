#pragma once
// An object's path below its scene root ("Canvas/Popup/Button"), for messages that name it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

inline std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t && t->parent(); t = t->parent()) {
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}
