/*
 * Creates, binds and frees a framebuffer with its textures. Ensure comes first: it keeps what
 * exists when both layout and owner are unchanged, and otherwise releases everything and builds
 * anew. Bind then selects which colour textures are written. A zero framebuffer name means that
 * there is no usable target, and both Release and a failed Ensure leave it so.
 */
#include "engine/render/internal/GlOffscreenTarget.h"

namespace engine::gl {
namespace {
// Allocates storage without filling it. There are no mipmaps, so the minifying filter has to be
// set: GL's default expects them and would leave the texture incomplete. Clamping makes reads past
// the border return the border texel.
GLuint ColourTexture(int width, int height, GLint filter) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Offers two precisions: up to 16 bits gives a 16-bit texture, anything above gives 24, so a
// request for 32 also gets 24.
GLuint DepthTexture(int width, int height, int bits) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (bits <= 16) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  }
  // Depth pictures filter only by nearest texel on GLES 3.0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}
}  // namespace

bool OffscreenTarget::Ensure(const OffscreenLayout& layout, uint64_t owner) {
  // Returning early leaves the current bindings untouched, while a rebuild ends with framebuffer 0
  // bound, so callers must call Bind before drawing either way.
  if (framebuffer_ && layout == layout_ && owner == owner_) return true;
  Release();
  layout_ = layout;
  owner_ = owner;
  const GLint filter = layout.bilinear ? GL_LINEAR : GL_NEAREST;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  colour_ = ColourTexture(layout.width, layout.height, filter);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  if (layout.normals) {
    // Directions are sampled by nearest texel whatever the layout asks for its colour, so
    // neighbouring surfaces do not blend into directions that neither has.
    normals_ = ColourTexture(layout.width, layout.height, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, normals_, 0);
  }
  if (layout.depthBits > 0) {
    depth_ = DepthTexture(layout.width, layout.height, layout.depthBits);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  }
  // The draw buffers are part of the framebuffer's state, so they are chosen before the driver is
  // asked whether the combination is complete.
  Bind(true);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // With the framebuffer name back at zero, the next Ensure tries again even for the same layout.
  if (!complete) Release();
  return complete;
}

void OffscreenTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  const GLuint textures[3] = {colour_, normals_, depth_};
  for (GLuint texture : textures) {
    if (texture) glDeleteTextures(1, &texture);
  }
  // Zeroing the names makes a second Release harmless. The layout is kept, so Ensure must test the
  // framebuffer name too.
  framebuffer_ = colour_ = normals_ = depth_ = 0;
  owner_ = 0;
}

void OffscreenTarget::Bind(bool all) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // With normals present but `all` false, the second slot is GL_NONE and that texture keeps its
  // contents. GLES allows slot 1 only attachment 1 or none, so the order is fixed.
  const GLenum buffers[2] = {GL_COLOR_ATTACHMENT0, static_cast<GLenum>(all && normals_ ? GL_COLOR_ATTACHMENT1 : GL_NONE)};
  glDrawBuffers(normals_ ? 2 : 1, buffers);
}

}  // namespace engine::gl
