#pragma once
// OptionalUi: setters for interface pieces a scene may leave out. Controllers hold many
// optional references (a popup's labels, a tutorial pointer); these keep each use to one line.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace OptionalUi {

inline void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetText(engine::Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace OptionalUi
