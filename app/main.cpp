// marbelon: the game. Starts the loading scene, which starts the chosen level; in a window when
// one can be opened, headless (virtual clock, no drawing) otherwise or when asked.
#include "CommandLine.h"
#include "engine/core/Content.h"
#include "engine/core/Culture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/navigation/GameScenes.h"
#include "sim/SimulateCommand.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>

namespace {
std::atomic<bool> interrupted{false};

void OnSignal(int) { interrupted = true; }

void PrintSummary(const engine::HeadlessRunner& runner, double wallSeconds) {
  const double played = static_cast<double>(runner.framesRun() * runner.frameMicros()) / 1e6;
  std::printf("played %.1f s in %.2f s of wall time (%lld frames)\n", played, wallSeconds,
              static_cast<long long>(runner.framesRun()));
  if (MoneyController* money = MoneyController::instance) {
    std::printf("money %s (earned in this level %s), gems %d\n", money->money.ToString().c_str(),
                money->totalMoney.ToString().c_str(),
                GemsController::instance ? GemsController::instance->gems : GemsController::GetCount());
  }
}

int RunHeadless(engine::World& world, const CommandLine& cl) {
  engine::HeadlessRunner runner(world, {.framesPerSecond = cl.framesPerSecond});
  world.LoadSceneNow(GameScenes::kLoadingScene);
  const auto started = std::chrono::steady_clock::now();
  runner.RunFor(cl.seconds > 0 ? cl.seconds : 60, [&] {
    if (interrupted) world.RequestQuit();
  });
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  PrintSummary(runner, wall.count());
  world.Quit();
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "simulate") return RunSimulateCommand(argc - 1, argv + 1);
  std::string error;
  const auto parsed = CommandLine::Parse(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "marbelon: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  const CommandLine& cl = *parsed;
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  engine::log::SetVerbose(cl.verbose);
  if (cl.contentDir) engine::content::SetDirectory(*cl.contentDir);
  if (cl.decimalSeparator) engine::culture::SetDecimalSeparator(*cl.decimalSeparator);
  engine::Random::Seed(cl.seed);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  auto store = engine::KeyValueStore::Open(cl.saveFile.value_or(engine::DefaultSaveFile()));
  engine::SetStore(store.get());
  int status = 0;
  {
    engine::World world;
    GameScenes::Register(world, {.island = cl.island, .level = cl.level});
    if (!cl.headless) {
      engine::log::Warning("this build draws no window yet; playing headless");
    }
    status = RunHeadless(world, cl);
  }
  engine::SetStore(nullptr);
  return status;
}
