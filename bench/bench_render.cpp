// Drawing level 1: the CPU cost of one frame with all six parts open and N balls in play, and
// how many draw calls it makes (targets: at most 2 ms and 60 calls with 300 balls).
//
// BM_BuildFrame times the CPU half alone (walk the live renderers, batch them, lay out and
// tessellate the interface) at the reference screen size, 1080 x 1920, with no window.
// BM_BuildAndSubmit adds issuing the GL calls to a hidden window; it runs only when DISPLAY is
// set (under Xvfb with Mesa's software driver in CI) and waits for the GPU outside the timing, so
// the figure is the CPU side only. The physics does not step while timing: the balls stand still.
#include "engine/render/FrameBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/store/KeyValueStore.h"
#include "game/balls/BallsSpawner.h"
#include "game/camera/CameraMover.h"
#include "game/navigation/GameScenes.h"
#include "game/navigation/PropBuilder.h"
#include "support/LevelBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
using bench_support::kFrameMicros;

// Frames are built from balls spread over the bands, as a long game has them.
struct FullLevel : bench_support::LevelBenchScene {
  explicit FullLevel(int balls) : LevelBenchScene(balls, Placement::InTheBands) {}
};

void Report(benchmark::State& state, const engine::FrameDrawList& frame) {
  const engine::RenderStats stats = engine::FrameBuilder::Count(frame);
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["instances"] = stats.instances;
  state.counters["ui_quads"] = stats.uiQuads;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}

void BM_BuildFrame(benchmark::State& state) {
  engine::Screen::Driver::Reset();
  FullLevel level(static_cast<int>(state.range(0)));
  engine::FrameBuilder builder;
  engine::FrameDrawList frame;
  builder.Build(*level.world, frame);  // the glyphs of the first frame are rasterised here
  for (auto _ : state) {
    builder.Build(*level.world, frame);
    benchmark::DoNotOptimize(frame.scene.instances.data());
  }
  Report(state, frame);
}
BENCHMARK(BM_BuildFrame)->Arg(0)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with the camera gliding along its path, as a player left alone sees the machine: every
// game frame moves the view (and the balls), then the frame is built. build_us is the drawing's
// CPU half under a moving view; game_us is the whole game frame (physics included) beside it.
void BM_BuildFrameCameraMoving(benchmark::State& state) {
  engine::Screen::Driver::Reset();
  FullLevel level(static_cast<int>(state.range(0)));
  CameraMover& mover = *CameraMover::instance;
  mover.autoMove = true;
  mover.autoMoveSpeed = 0.5f;  // a point of the path every two seconds: the view keeps turning
  engine::FrameBuilder builder;
  engine::FrameDrawList frame;
  builder.Build(*level.world, frame);
  double buildSeconds = 0, gameSeconds = 0;
  long frames = 0;
  const float startX = mover.x;
  for (auto _ : state) {
    const auto a = std::chrono::steady_clock::now();
    level.Frame();
    const auto b = std::chrono::steady_clock::now();
    builder.Build(*level.world, frame);
    const auto c = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(frame.scene.instances.data());
    gameSeconds += std::chrono::duration<double>(b - a).count();
    buildSeconds += std::chrono::duration<double>(c - b).count();
    ++frames;
  }
  Report(state, frame);
  state.counters["build_us"] = buildSeconds / static_cast<double>(frames) * 1e6;
  state.counters["game_us"] = gameSeconds / static_cast<double>(frames) * 1e6;
  state.counters["path_points_moved"] = mover.x - startX;
}
BENCHMARK(BM_BuildFrameCameraMoving)->Arg(300)->Iterations(240)->Unit(benchmark::kMicrosecond);

// The mesh tools' price (arg 1: on, 0: off): level 1's truss merged into one mesh and its
// outlined pieces drawn with their ink, against the same level without either. The merging and
// the baking run once, at the first frame, outside the timing; what is timed is every frame
// after, as for BM_BuildFrame (300 balls).
void BM_BuildFrameMeshTools(benchmark::State& state) {
  engine::Screen::Driver::Reset();
  PropBuilder::SetMeshTools(state.range(0) != 0);
  {
    FullLevel level(300);
    engine::FrameBuilder builder;
    engine::FrameDrawList frame;
    builder.Build(*level.world, frame);
    for (auto _ : state) {
      builder.Build(*level.world, frame);
      benchmark::DoNotOptimize(frame.scene.instances.data());
    }
    Report(state, frame);
  }
  PropBuilder::SetMeshTools(true);
}
BENCHMARK(BM_BuildFrameMeshTools)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BuildAndSubmit(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY: the GL half needs a window (run under Xvfb)");
    return;
  }
  std::string error;
  auto window = engine::Window::Open({.width = 540, .height = 960, .vsync = false, .hidden = true}, error);
  std::unique_ptr<engine::GlRenderer> renderer;
  if (window) renderer = engine::GlRenderer::Create(error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    FullLevel level(static_cast<int>(state.range(0)));
    renderer->RenderFrame(*level.world);  // uploads meshes and the glyph atlas once
    window->Finish();
    for (auto _ : state) {
      renderer->builder().Build(*level.world, renderer->frame());
      renderer->Submit(renderer->frame());
      state.PauseTiming();
      window->Finish();
      state.ResumeTiming();
    }
    Report(state, renderer->frame());
    state.counters["gl_draw_calls"] = renderer->lastFrame().drawCalls;
    // Balls go to the GPU as two triangles each (exact spheres drawn on a square).
    state.counters["gl_triangles"] = static_cast<double>(renderer->lastFrame().triangles);
  }
  renderer.reset();
  engine::Screen::Driver::Reset();
}
BENCHMARK(BM_BuildAndSubmit)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The whole frame on screen with 300 balls, waiting for the GPU inside the timing: what the
// smooth-edges switch (arg 0: off, 8: on), a camera's edge-line picture (arg 1) and the mesh
// tools (arg 2: 1 on, 0 off: the merged truss and the ink outlines) cost. Under
// Xvfb the GPU is Mesa's software rasteriser on this core, so the figure is the full price of
// the post pass there; a phone's GPU pays far less of it.
void BM_FrameOnScreen(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY: the GL half needs a window (run under Xvfb)");
    return;
  }
  std::string error;
  auto window = engine::Window::Open({.width = 360, .height = 640, .vsync = false, .hidden = true}, error);
  std::unique_ptr<engine::GlRenderer> renderer;
  if (window) renderer = engine::GlRenderer::Create(error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  PropBuilder::SetMeshTools(state.range(2) != 0);
  {
    FullLevel level(300);
    engine::RenderSettings::antiAliasing = static_cast<int>(state.range(0));
    engine::Camera* camera = engine::Camera::main();
    if (state.range(1) != 0 && camera) {
      camera->targetTexture = std::make_shared<engine::RenderTarget>(camera->pixelWidth(), camera->pixelHeight(), 16);
      camera->depthTextureMode = engine::DepthTextureMode::DepthNormals;
    }
    renderer->RenderFrame(*level.world);
    window->Finish();
    for (auto _ : state) {
      renderer->RenderFrame(*level.world);
      window->Finish();
    }
    state.counters["gl_draw_calls"] = renderer->lastFrame().drawCalls;
    if (camera) camera->targetTexture.reset();
    engine::RenderSettings::antiAliasing = 8;
  }
  PropBuilder::SetMeshTools(true);
  renderer.reset();
  engine::Screen::Driver::Reset();
}
BENCHMARK(BM_FrameOnScreen)
    ->Args({0, 0, 1})
    ->Args({8, 0, 1})
    ->Args({0, 1, 1})
    ->Args({8, 1, 1})
    ->Args({8, 0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
