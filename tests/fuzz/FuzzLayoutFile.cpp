// A layout file is data: whatever JSON it holds is applied to a small tree or reported.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/RectTransform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once per process, so the silent sink is installed before the first
  // input and stays for all later ones.
  static const bool quiet = [] {
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    return true;
  }();
  (void)quiet;
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  const nlohmann::json entries = nlohmann::json::parse(data, data + size, nullptr, false);
  if (entries.is_discarded()) return 0;
  // A new world for each input keeps objects created by one layout from changing the next run.
  engine::World world;
  engine::Scene& scene = world.activeScene();
  engine::GameObject& root = scene.CreateObject("Canvas");
  engine::GameObject& bar = scene.CreateObject("TopBar", &root.transform());
  scene.CreateObject("Money", &bar.transform());
  scene.CreateObject("Gems", &bar.transform());
  engine::ui::ApplyLayout(scene, root, entries, "fuzz.json");
  return 0;
}
