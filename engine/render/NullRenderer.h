#pragma once
// engine/render/NullRenderer: the renderer of a run with no window. It builds each frame's draw
// list as a drawing renderer would (when asked to) and touches no graphics library, so headless
// runs stay as fast and as portable as before while tests can still read what would be drawn.
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  // Building a frame costs CPU time that a headless run has no use for; off unless asked.
  bool buildFrames = false;

  void RenderFrame(World& world) override;
  const FrameDrawList& frame() const { return frame_; }

 private:
  FrameBuilder builder_;
  FrameDrawList frame_;
};

}  // namespace engine
