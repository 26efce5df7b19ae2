#pragma once
// engine/ui/Canvas: the root of an interface tree, scaled to the screen.
//
// The canvas covers the whole screen. It is designed at `referenceResolution` (canvas units) and
// scaled to the screen by a factor between the width ratio and the height ratio, blended by
// `matchWidthOrHeight` (0: keep the width, 1: keep the height) on a logarithmic scale, so a
// phone that is narrower than the design shrinks the interface as much as it shortens it.
// Canvases draw after the scene, in order of sortingOrder (lower first), each in hierarchy order
// (later siblings on top), and pointer hits go to the topmost element.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Canvas : public Behaviour<Canvas> {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit for the current screen.
  float scaleFactor() const;
  // The canvas size in canvas units for the current screen.
  Vec2 size() const;

  void OnEnable() override { RenderRegistry::Add(RenderRegistry::Of(*this).canvases, *this); }
  void OnDisable() override { RenderRegistry::Remove(RenderRegistry::Of(*this).canvases, *this); }
  RegistrySlot& renderSlot() { return slot_; }

 private:
  RegistrySlot slot_;
};

}  // namespace engine
