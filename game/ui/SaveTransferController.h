#pragma once
// SaveTransferController: the settings panel's two save buttons. Export puts the whole save on
// the clipboard as one line of text; import reads such a text from the clipboard, checks it in
// full and only then replaces the save (the one replaced is kept beside it) and starts the
// level again from the imported values.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class SaveTransferController : public engine::Behaviour<SaveTransferController> {
 public:
  engine::Text* statusText = nullptr;  // what the last press did

  void OnCloned(const engine::CloneMap& map) override { map.Remap(statusText); }

  void Export();
  // True when the save was replaced (the level scene then reloads).
  bool Import();

 private:
  void Say(std::string text);
};
