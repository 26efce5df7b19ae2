#pragma once
// engine/render/RenderTarget: a picture drawn off screen, with its own colour and depth buffer.
//
// A camera whose `targetTexture` is set draws the scene into it instead of straight onto the
// screen; the renderer then lays the picture over the screen through its post pass (the edge
// filter, the dark edge lines a depth-normals target allows). The object is only a description
// the game can hold: the GPU side is made by the renderer on first use and again whenever the
// size or the settings change, and dropped when the last holder lets go. Works the same without
// a window (the null renderer never makes a GPU side).
#include <atomic>
#include <cstdint>

namespace engine {

enum class TextureFilter { Point, Bilinear };

class RenderTarget {
 public:
  RenderTarget(int width, int height, int depthBits, TextureFilter filter = TextureFilter::Bilinear)
      : width_(width < 1 ? 1 : width),
        height_(height < 1 ? 1 : height),
        depthBits_(depthBits),
        filter_(filter),
        id_(NextId()) {}
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }  // 0 (none), 16 or 24
  TextureFilter filter() const { return filter_; }
  // Tells the renderer's GPU copies apart; a new target is a new picture.
  uint64_t id() const { return id_; }

 private:
  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }
  int width_;
  int height_;
  int depthBits_;
  TextureFilter filter_;
  uint64_t id_;
};

}  // namespace engine
