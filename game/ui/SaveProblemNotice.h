#pragma once
// SaveProblemNotice: a banner over the level screen while progress is not reaching the disk
// (full disk, read-only folder). A player who does not know would keep playing and lose it all.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class SaveProblemNotice : public engine::Behaviour<SaveProblemNotice> {
 public:
  static constexpr float kCheckSeconds = 0.5f;  // the store commits at that pace

  engine::GameObject* banner = nullptr;  // shown while saving fails
  engine::Text* bannerText = nullptr;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(banner);
    map.Remap(bannerText);
  }

 private:
  engine::Routine Watch();
  void Refresh();
};
