#pragma once
// engine/render/DrawList: one frame, built on the CPU and ready to submit.
//
// Building walks the live renderers and the interface; submitting turns the lists into draw
// calls. Keeping the two apart lets the benchmark time the CPU side alone, lets the null
// renderer check what a frame would hold, and keeps every library type out of this header.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Matrix4.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;
class RenderTarget;
struct Material;

// Per-instance data as the vertex shader reads it: the model matrix (column-major), colour, and
// the colour highlights and the rim take (its alpha says how much; 0 leaves the light's).
struct InstanceData {
  float model[16];
  float color[4];
  float reflect[4];
};

// All instances of one mesh with one material: one instanced draw call.
struct DrawBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
  float sortDepth = 0;  // view depth of the batch's middle, for blending back to front
};

struct SceneDrawList {
  bool hasCamera = false;
  Mat4 view;
  Mat4 projection;
  Vec3 cameraPosition;
  Color clearColor{0.16f, 0.19f, 0.26f, 1};
  Vec3 lightDirection{0, -1, 0};  // the way the light travels, unit length
  Color lightColor = Color::White();
  Color ambient{0.4f, 0.4f, 0.4f, 1};
  // The camera's own picture to draw into (nullptr: the screen), and whether it also takes
  // surface directions and distances for edge lines.
  const RenderTarget* target = nullptr;
  bool depthNormals = false;
  float nearClip = 0.3f, farClip = 1000;
  bool orthographic = false;
  std::vector<InstanceData> instances;
  std::vector<DrawBatch> opaque;
  std::vector<DrawBatch> transparent;  // back to front
};

// One corner of an interface quad. Positions are screen pixels (origin bottom-left). The
// fragment shader draws the shape from `local` (pixels from the shape's centre), `halfSize`
// and `radius`, so corners and circles stay sharp at any size without textures.
struct UiVertex {
  float x, y;
  float localX, localY;
  float halfWidth, halfHeight;
  float u, v;        // glyph atlas coordinates (text); pattern coordinates (stripes)
  float radius;      // corner radius in pixels (rounded rectangles)
  float shape;       // a UiShape
  uint8_t rgba[4];
};

enum class UiShape : int { RoundedRect = 0, Ellipse = 1, Glyph = 2, Star = 3, Ring = 4, Diamond = 5, Triangle = 6, TriangleDown = 7, Stripes = 8 };

// The glyph atlas as pixels (one byte of coverage each); the renderer uploads it again when the
// version changes.
struct AtlasImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  uint64_t version = 0;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;  // four per quad, in drawing order
  const AtlasImage* atlas = nullptr;
  std::size_t quadCount() const { return vertices.size() / 4; }
};

struct FrameDrawList {
  int width = 1;
  int height = 1;
  int antiAliasing = 0;  // samples asked for, RenderSettings::antiAliasing when built
  SceneDrawList scene;
  UiDrawList ui;
};

}  // namespace engine
