#pragma once
// EdgeRT: gives its camera a screen-sized picture of its own that also takes each pixel's
// surface direction and distance, from which the renderer's post pass draws the dark edge lines
// of a level's look. Made again only when the screen's size changes; every other frame costs one
// comparison.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

class EdgeRT : public engine::Behaviour<EdgeRT> {
 public:
  engine::Camera* camera = nullptr;  // its own object's camera when left empty
  int currentWidth = 0;
  int currentHeight = 0;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(camera); }
};
