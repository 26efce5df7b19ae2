#pragma once
// engine/render/internal/Shaders: the GLSL sources. Written once for both desktop and phones:
// each starts without a #version line, and GlProgram puts "#version 330 core" (desktop) or
// "#version 300 es" with default precisions (GLES 3.0) in front. That is why they use explicit
// attribute locations, `in`/`out`, one `layout(location = 0) out` colour and textureSize(), and
// nothing beyond what both dialects share.
namespace engine::gl::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kSphereVertex;
extern const char* const kSphereFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kOutlineVertex;
extern const char* const kPostVertex;
extern const char* const kPostFragment;
// Put before a scene or sphere shader, it also writes the surface direction (view space) into a
// second colour output, for the edge lines of the post pass.
inline constexpr const char* kDepthNormals = "#define DEPTH_NORMALS 1\n";
// Put before the scene and sphere shaders, the cheaper look for pictures drawn by the CPU: the
// highlight without powers or per-pixel eye directions, balls with hard edges.
inline constexpr const char* kLean = "#define LEAN 1\n";
// Put before the interface's shader, it draws only rounded boxes, ellipses and glyphs (see
// UiShapeRuns.h).
inline constexpr const char* kPlainShapes = "#define PLAIN_SHAPES 1\n";

// Vertex attribute locations, shared with the code that binds buffers.
enum SceneAttribute { kPosition = 0, kNormal = 1, kModel0 = 2, kInstanceColor = 6, kInstanceReflect = 7, kSmoothNormal = 8 };
enum UiAttribute { kUiPosition = 0, kUiLocal = 1, kUiHalfSize = 2, kUiUv = 3, kUiRadius = 4, kUiShape = 5, kUiColor = 6 };

}  // namespace engine::gl::shaders
