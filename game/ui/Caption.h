#pragma once
// Caption: a label's words in both of the game's languages, from the screen layout. It writes
// the current language's words whenever it is shown, so a caption that comes with a tutorial
// speaks the language chosen since the screen was built.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>

class Caption : public engine::Behaviour<Caption> {
 public:
  std::string english;
  std::string chinese;
  engine::Text* text = nullptr;  // this object's when left empty

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(text); }
};
