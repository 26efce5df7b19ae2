#pragma once
// engine/render/GlRenderer: draws frames with OpenGL 3.3 core (GLES 3.0 compatible shaders).
//
// One instanced draw call per scene batch (a mesh with a material), lit by one directional light
// and ambient light, then one draw call for the whole interface. Needs the context of an open
// Window to be current when it is made and whenever it draws; it owns GPU objects of that
// context and must be destroyed before the window.
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace engine {

class GlRenderer : public Renderer {
 public:
  // Full: lit per pixel, smooth edges. Lean: what a browser drawing with the CPU can keep up
  // with (a cheaper highlight, hard-edged balls, no edge filter; edge lines stay). Auto: lean
  // only there.
  enum class Look { Auto, Full, Lean };
  // The renderer, or nothing with `error` saying why (a shader the driver refused).
  static std::unique_ptr<GlRenderer> Create(std::string& error, Look look = Look::Auto);
  bool lean() const;
  ~GlRenderer() override;

  void RenderFrame(World& world) override;
  // The two halves of RenderFrame, for the benchmark: build on the CPU, then submit.
  FrameBuilder& builder() { return builder_; }
  FrameDrawList& frame() { return frame_; }
  void Submit(const FrameDrawList& frame);

 private:
  struct Impl;
  GlRenderer();
  std::unique_ptr<Impl> impl_;
  FrameBuilder builder_;
  FrameDrawList frame_;
};

}  // namespace engine
