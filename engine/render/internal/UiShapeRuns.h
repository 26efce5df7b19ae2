#pragma once
// engine/render/internal/UiShapeRuns: the interface's quads cut into runs for the lean look.
//
// The interface's fragment shader picks each quad's shape by a branch, and a CPU rasteriser
// (SwiftShader) runs every branch for every pixel: the big panels and the text paid for stars,
// gems and stripes they never show. In the lean look the runs of rounded boxes, ellipses and
// glyphs (nearly all of the screen) go through a shader that knows only those three; the other
// shapes keep the full one. Runs keep the drawing order, so the picture is the same.
#include "engine/render/DrawList.h"

#include <cstddef>
#include <vector>

namespace engine::gl {

class UiShapeRuns {
 public:
  struct Run {
    std::size_t firstQuad = 0;
    std::size_t quads = 0;
    bool plain = false;  // only rounded boxes, ellipses and glyphs
  };

  void Cut(const UiDrawList& list);
  const std::vector<Run>& runs() const { return runs_; }

  static bool Plain(const UiVertex& corner);

 private:
  std::vector<Run> runs_;
};

}  // namespace engine::gl
