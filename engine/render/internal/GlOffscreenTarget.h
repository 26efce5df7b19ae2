#pragma once
// engine/render/internal/GlOffscreenTarget: the GPU side of a picture drawn off screen: a
// framebuffer with a colour texture, optionally a second colour texture for surface directions,
// and a depth texture (read back by the post pass for edge lines). GLES 3.0 has all of these.
#include "engine/render/internal/Gl.h"

#include <cstdint>

namespace engine::gl {

struct OffscreenLayout {
  int width = 1;
  int height = 1;
  int depthBits = 24;
  bool bilinear = true;
  bool normals = false;
  bool operator==(const OffscreenLayout&) const = default;
};

class OffscreenTarget {
 public:
  OffscreenTarget() = default;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget() { Release(); }

  // Makes the buffers for `layout` unless they already fit it; false when the driver refuses
  // the combination (the caller then draws straight onto the screen).
  bool Ensure(const OffscreenLayout& layout, uint64_t owner);
  void Release();

  // Binds the framebuffer with every colour picture written (`all`) or only the first.
  void Bind(bool all) const;
  const OffscreenLayout& layout() const { return layout_; }
  GLuint colour() const { return colour_; }
  GLuint normals() const { return normals_; }
  GLuint depth() const { return depth_; }

 private:
  OffscreenLayout layout_;
  uint64_t owner_ = 0;
  GLuint framebuffer_ = 0, colour_ = 0, normals_ = 0, depth_ = 0;
};

}  // namespace engine::gl
