#pragma once
// engine/render/FrameBuilder: builds a whole frame on the CPU: the scene batches through the
// main camera, then the interface of every live canvas on top.
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneBatcher.h"
#include "engine/ui/UiBatcher.h"

namespace engine {

class FrameBuilder {
 public:
  void Build(World& world, FrameDrawList& frame);
  // The draw calls a frame of this list costs: one per scene batch, one for the interface.
  static RenderStats Count(const FrameDrawList& frame);

 private:
  SceneBatcher scene_;
  UiBatcher ui_;
};

}  // namespace engine
