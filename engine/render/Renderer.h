#pragma once
// engine/render/Renderer: draws a world once per frame, from the world's frame hooks (step 4 of
// the frame order in engine/core/World.h: after LateUpdate, before the end-of-frame routines).
//
// A renderer attached to a world draws every frame of it until the renderer is destroyed; it
// must not be destroyed from inside a frame. The GL renderer (GlRenderer) needs a window; the
// null renderer builds the same frame and submits nothing, for headless runs.
#include "engine/core/World.h"

#include <memory>

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int batches = 0;     // instanced scene batches
  int instances = 0;   // meshes drawn
  int uiQuads = 0;
  long long triangles = 0;
};

class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  // Draws from now on at every frame of `world` (one world at a time).
  void AttachTo(World& world);

  virtual void RenderFrame(World& world) = 0;
  const RenderStats& lastFrame() const { return stats_; }

 protected:
  RenderStats stats_;

 private:
  // Shared with the frame hook, which the world keeps for its whole life: the hook falls silent
  // once the renderer is gone.
  std::shared_ptr<Renderer*> self_;
};

}  // namespace engine
