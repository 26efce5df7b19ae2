/*
 * Watches the screen size and, when it changes, gives the camera a new render target at the
 * camera's own pixel size.
 */
#include "game/scene_helpers/EdgeRT.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"

#include <memory>

void EdgeRT::Update() {
  if (!camera) camera = GetComponent<engine::Camera>();
  if (!camera) return;
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // Both sizes start at 0, so the first update that finds a camera builds the target; without one
  // nothing is recorded and the next update tries again.
  if (width == currentWidth && height == currentHeight) return;
  currentWidth = width;
  currentHeight = height;
  camera->depthTextureMode = engine::DepthTextureMode::DepthNormals;
  camera->targetTexture.reset();  // the old picture goes with its last holder
  camera->targetTexture = std::make_shared<engine::RenderTarget>(camera->pixelWidth(), camera->pixelHeight(), 16,
                                                                 engine::TextureFilter::Bilinear);
}
