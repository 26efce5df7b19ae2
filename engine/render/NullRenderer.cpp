#include "engine/render/NullRenderer.h"

#include "engine/render/Mesh.h"

namespace engine {

void NullRenderer::RenderFrame(World& world) {
  if (!buildFrames) return;
  builder_.Build(world, frame_);
  stats_ = builder_.Count(frame_);
  // Nothing is submitted; the counts are what a drawing renderer would have issued.
}

}  // namespace engine
