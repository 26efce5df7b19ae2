// marbelon: the game. Starts the loading scene, then the map or the chosen level; in a window, or
// headless (virtual clock, no drawing) when asked. A window that cannot open is an error: a
// player who asked for the game must not get a run that shows nothing.
#include "CommandLine.h"
#include "SaveCommands.h"
#include "engine/core/Content.h"
#include "engine/core/Culture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Window.h"
#include "engine/render/AdaptiveResolution.h"
#include "engine/render/WindowedRunner.h"
#include "engine/services/Clipboard.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Haptics.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveLock.h"
#include "game/balls/FrozenTimeMeter.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/navigation/ContentValidation.h"
#include "game/navigation/GameScenes.h"
#include "game/services/ABTestingController.h"
#include "game/services/TreckEventsController.h"
#include "report/PaceCommand.h"
#include "report/ReportCommand.h"
#include "sim/SimulateCommand.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// In the browser the windowed loop outlives main: the page's animation frames run it after main's
// stack is gone and reused, so what the loop reaches is kept in static storage there.
#ifdef __EMSCRIPTEN__
#define KEPT_FOR_THE_PAGE static
constexpr bool kInBrowser = true;
#else
#define KEPT_FOR_THE_PAGE
constexpr bool kInBrowser = false;
#endif

namespace {
// The signal that asked the game to stop, 0 while none has.
std::atomic<int> interrupted{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");

// The first signal ends the run at the next frame, after a last commit. A second one means the
// game did not get there (a long computation): stop at once, the save's commits are atomic.
void OnSignal(int signal) {
  if (interrupted.exchange(signal) != 0) _exit(128 + signal);
}

// What the run's end says about the save: progress that never reached the disk is a failure
// even if the game itself went well.
int FinalStatus(int runStatus, const engine::KeyValueStore& store) {
  if (!store.SaveProblem().empty()) {
    std::fprintf(stderr, "marbelon: the latest progress is not saved: %s\n",
                 store.SaveProblem().c_str());
    return 1;
  }
  if (runStatus == 0 && interrupted != 0) return 128 + interrupted;
  return runStatus;
}

void PrintSummary(double played, long long frames, double wallSeconds) {
  std::printf("played %.1f s in %.2f s of wall time (%lld frames)\n", played, wallSeconds, frames);
  if (MoneyController* money = MoneyController::instance) {
    std::printf("money %s (earned in this level %s), gems %d\n", money->money.ToString().c_str(),
                money->TotalMoney().ToString().c_str(),
                GemsController::instance ? GemsController::instance->gems : GemsController::GetCount());
  }
}

int RunHeadless(engine::World& world, const CommandLine& cl) {
  engine::HeadlessRunner runner(world, {.framesPerSecond = cl.framesPerSecond});
  // Nothing is drawn and no graphics library is touched; the null renderer only holds the place.
  engine::NullRenderer renderer;
  renderer.AttachTo(world);
  world.LoadSceneNow(GameScenes::kLoadingScene);
  const auto started = std::chrono::steady_clock::now();
  FrozenTimeMeter frozen;
  const double frameSeconds = static_cast<double>(runner.frameMicros()) / 1e6;
  runner.RunFor(cl.seconds > 0 ? cl.seconds : 60, [&] {
    frozen.Frame(frameSeconds);
    if (interrupted) world.RequestQuit();
  });
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  PrintSummary(static_cast<double>(runner.framesRun() * runner.frameMicros()) / 1e6, runner.framesRun(), wall.count());
  std::printf("%s\n", frozen.Summary().c_str());
  world.Quit();
  return 0;
}

// Plays in a window on the real clocks; 1 when the window or its drawing could not start.
int RunWindowed(engine::World& world, const CommandLine& cl) {
  KEPT_FOR_THE_PAGE std::string error;
  KEPT_FOR_THE_PAGE std::optional<engine::ScriptedInput> script;
  if (cl.script) {
    std::ifstream in(*cl.script);
    std::stringstream text;
    text << in.rdbuf();
    if (in) script = engine::ScriptedInput::Parse(text.str(), error);
    if (!script) {
      std::fprintf(stderr, "marbelon: --script %s: %s\n", cl.script->string().c_str(),
                   in ? error.c_str() : "cannot be read");
      return 2;
    }
  }
  KEPT_FOR_THE_PAGE auto window = engine::Window::Open({.width = cl.windowWidth, .height = cl.windowHeight}, error);
  KEPT_FOR_THE_PAGE std::unique_ptr<engine::GlRenderer> renderer;
  if (window) renderer = engine::GlRenderer::Create(error);
  if (!renderer) {
    if (cl.screenshot) {
      std::fprintf(stderr, "marbelon: no screenshot: %s\n", error.c_str());
    } else {
      std::fprintf(stderr, "marbelon: %s (--headless plays without a window)\n", error.c_str());
    }
    return 1;
  }
  KEPT_FOR_THE_PAGE const double seconds = cl.seconds > 0 ? cl.seconds : (cl.screenshot ? 3.0 : 0.0);
  engine::RenderSettings::drawing = true;  // before any scene is built: scenes add their looks
  // A player's events are written beside the save (and nowhere else); runs without a player
  // keep them in memory.
  if (!script && !cl.screenshot && !engine::Store().File().empty()) {
    TreckEventsController::defaultEventsFile = engine::Store().File().parent_path() / "analytics.jsonl";
  }
  world.LoadSceneNow(GameScenes::kLoadingScene);
  // A player at the window: the addresses the game opens go to the system's browser. Scripted
  // and screenshot runs have no player, and keep the recorder.
  // The clipboard is the window system's whenever there is a window: the settings' save
  // buttons are the player's way to carry a save.
  KEPT_FOR_THE_PAGE engine::SystemClipboard clipboard;
  engine::SetClipboard(&clipboard);
  KEPT_FOR_THE_PAGE engine::SystemUrlOpener urlOpener;
  KEPT_FOR_THE_PAGE engine::RecordingNotifications notifications;
  KEPT_FOR_THE_PAGE std::unique_ptr<engine::Haptics> haptics;
  if (!script && !cl.screenshot) {
    engine::SetUrlOpener(&urlOpener);
    haptics = engine::OpenSystemHaptics();
    engine::SetHaptics(haptics.get());
    // The desktop shows no notifications; the one a phone would have pending is written beside
    // the save, where a player (or a test) can look.
    const std::filesystem::path save = engine::Store().File();
    if (!save.empty()) notifications.file = save.parent_path() / "notifications.jsonl";
    engine::SetNotifications(&notifications);
  }
  // A fixed share is a range of one size; the browser's default follows the frame times.
  const auto fixedScale = static_cast<float>(cl.pixelScale.value_or(0.0));
  KEPT_FOR_THE_PAGE engine::AdaptiveResolution resolution(
      fixedScale > 0 ? engine::AdaptiveResolution::Options{.lowest = fixedScale, .highest = fixedScale}
                     : engine::AdaptiveResolution::Options{});
  KEPT_FOR_THE_PAGE engine::WindowedRunner runner(world, *window, *renderer,
                                                  {.script = script ? &*script : nullptr,
                                                   .resolution = kInBrowser ? &resolution : nullptr});
  const auto started = std::chrono::steady_clock::now();
  KEPT_FOR_THE_PAGE engine::ImageRgba lastFrame;
  runner.Run(seconds, [&] {
    if (interrupted) world.RequestQuit();
    // Read back only the frame that ends the run: reading stalls the GPU.
    if (cl.screenshot && runner.secondsRun() >= seconds) lastFrame = window->ReadPixels();
  });
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  PrintSummary(runner.secondsRun(), runner.framesRun(), wall.count());
  world.Quit();
  engine::SetUrlOpener(nullptr);
  engine::SetHaptics(nullptr);
  engine::SetNotifications(nullptr);
  engine::SetClipboard(nullptr);
  int status = 0;
  if (cl.screenshot) {
    if (lastFrame.pixels.empty()) {
      std::fprintf(stderr, "marbelon: no screenshot: the run ended before its last frame\n");
      status = 1;
    } else if (!engine::WritePng(*cl.screenshot, lastFrame, error)) {
      std::fprintf(stderr, "marbelon: no screenshot: %s\n", error.c_str());
      status = 1;
    } else {
      std::printf("screenshot %s (%dx%d)\n", cl.screenshot->string().c_str(), lastFrame.width, lastFrame.height);
    }
  }
  // The renderer's GPU objects belong to the window's context: it goes first.
  renderer.reset();
  return status;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "simulate") return RunSimulateCommand(argc - 1, argv + 1);
  if (IsSaveCommand(argc, argv)) return RunSaveCommand(argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "report") return RunReportCommand(argc - 1, argv + 1);
  if (argc > 1 && std::string_view(argv[1]) == "pace") return RunPaceCommand(argc - 1, argv + 1);
  std::string error;
  KEPT_FOR_THE_PAGE const auto parsed = CommandLine::Parse(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "marbelon: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  const CommandLine& cl = *parsed;
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (cl.version) {
    std::puts("marbelon " MARBELON_VERSION);
    return 0;
  }
  engine::log::SetVerbose(cl.verbose);
  if (cl.contentDir) engine::content::SetDirectory(*cl.contentDir);
  // A mistake in the data files is named here, before anything is built from them.
  if (const auto problems = ContentValidation::CheckFolder(engine::content::Directory()); !problems.empty()) {
    for (const std::string& problem : problems) std::fprintf(stderr, "marbelon: %s\n", problem.c_str());
    return 1;
  }
  if (cl.decimalSeparator) engine::culture::SetDecimalSeparator(*cl.decimalSeparator);
  engine::Random::Seed(cl.seed);
  if (cl.remoteValues) ABTestingController::valuesFile = *cl.remoteValues;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  const std::filesystem::path saveFile = cl.saveFile.value_or(engine::DefaultSaveFile());
  std::optional<engine::SaveLock> lock = engine::SaveLock::Take(saveFile, error);
  if (!lock) {
    std::fprintf(stderr, "marbelon: %s; close it first\n", error.c_str());
    return 1;
  }
  auto store = engine::KeyValueStore::Open(saveFile);
  engine::SetStore(store.get());
  int status = 0;
  {
    KEPT_FOR_THE_PAGE engine::World world;
    // Nobody can answer the consent screen or tap the map in a headless run.
    GameScenes::Register(world, {.island = cl.island,
                                  .level = cl.level,
                                  .direct = cl.headless || cl.levelChosen,
                                  .developer = cl.developer,
                                  .balls = cl.balls});
    status = cl.headless ? RunHeadless(world, cl) : RunWindowed(world, cl);
  }
  engine::SetStore(nullptr);
  store->Commit();
  return FinalStatus(status, *store);
}
