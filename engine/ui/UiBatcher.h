#pragma once
// engine/ui/UiBatcher: the interface half of a frame: every live canvas laid out for the screen
// and turned into quads, bottom first, all drawn by one call with the glyph atlas.
//
// Elements under a ScrollView's viewport are clipped to it on the CPU (quads wholly outside are
// dropped, the rest trimmed with their atlas coordinates), so clipping costs no draw call. The
// topmost shown popup is drawn last, over its backdrop (see engine/ui/Modal). The particles
// of the particle systems under a canvas are drawn as small round quads over that canvas.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/internal/TextLayout.h"

#include <vector>

namespace engine {

class Canvas;
class Image;
class Text;

class UiBatcher {
 public:
  void Build(World& world, UiDrawList& list);

 private:
  void AddImage(const Image& image, const UiNode& node, float pixelsPerUnit, Rect clip, UiDrawList& list);
  void AddText(const Text& text, const UiNode& node, float pixelsPerUnit, Rect clip, UiDrawList& list);
  // The dimmed screen under the top popup, and its panel's shadow and rim.
  void AddSpotlightDim(const Canvas& canvas, const UiNode& pointer, float pixelsPerUnit, UiDrawList& list);
  void AddBackdrop(const Canvas& canvas, const UiNode& popup, float pixelsPerUnit, UiDrawList& list);
  void AddParticles(const World& world, const Canvas& canvas, float pixelsPerUnit, UiDrawList& list);

  std::vector<Canvas*> canvases_;
  std::vector<UiNode> nodes_;
  std::vector<TextRun> runs_;
  std::vector<ui::TextItem> items_;
  std::vector<ScrollView::Viewport> viewports_;
};

}  // namespace engine
