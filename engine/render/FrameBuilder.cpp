/*
 * Fills a frame's draw lists from the world, and works out what a built frame would cost from the
 * lists alone, with no graphics call. The interface is counted as a single call however many quads
 * it has.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {

void FrameBuilder::Build(World& world, FrameDrawList& frame) {
  frame.width = Screen::width();
  frame.height = Screen::height();
  frame.antiAliasing = RenderSettings::antiAliasing;
  scene_.Build(world, frame.scene);
  ui_.Build(world, frame.ui);
}

RenderStats FrameBuilder::Count(const FrameDrawList& frame) {
  RenderStats stats;
  for (const auto* batches : {&frame.scene.opaque, &frame.scene.transparent}) {
    for (const DrawBatch& batch : *batches) {
      ++stats.batches;
      stats.instances += static_cast<int>(batch.instanceCount);
      // The product is widened first: 100,000 triangles in 30,000 instances make 3 billion, more
      // than an int holds.
      stats.triangles += static_cast<long long>(batch.mesh->triangleCount()) * batch.instanceCount;
    }
  }
  stats.uiQuads = static_cast<int>(frame.ui.quadCount());
  // A camera's own picture is laid over the screen by one more call.
  stats.drawCalls = stats.batches + (stats.uiQuads > 0 ? 1 : 0) + (frame.scene.target ? 1 : 0);
  return stats;
}

}  // namespace engine
