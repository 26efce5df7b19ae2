/*
 * Turns the session's island into scene objects and hands them to the controller. Build sizes the
 * controller's world list, then calls BuildLevel once for each level in the session's economy
 * data. BuildLevel reads that level's JSON, lets MachineBuilder make the parts, and then adds the
 * spawn point and one camera path per part built. The Level component keeps pointers to these
 * child transforms.
 */
#include "game/navigation/LevelsBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "game/camera/CameraPath.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/LevelController.h"
#include "game/navigation/LevelKinds.h"
#include "game/navigation/MachineBuilder.h"

#include <nlohmann/json.hpp>

#include <string>

namespace LevelsBuilder {
namespace {
// Costs are written in whole coins but kept in hundredths, so "12" becomes 1200. A missing field
// counts as "0". The field has to be a JSON string, since value() throws on a number here.
BigInt CoinsToHundredths(const nlohmann::json& data, const char* field, const std::string& source) {
  BigInteger coins;
  if (!BigInteger::TryParse(data.value(field, std::string("0")), coins)) {
    engine::log::Error(source + ": " + field + " is not a whole number of coins; read as 0");
  }
  return BigInt(coins * 100);
}

// Path k - 1 is for k open parts; the camera's framing shapes them for the screen at hand.
void CameraPaths(engine::Scene& scene, engine::Transform& pathes, int parts) {
  for (int k = 1; k <= parts; ++k) scene.CreateObject("Path" + std::to_string(k), &pathes).AddComponent<CameraPath>();
}

// Returns null before creating anything when the level's file cannot be loaded, so a failed level
// leaves no half-built object in the scene.
Level* BuildLevel(engine::Scene& scene, engine::Transform& root, int island, int number) {
  const std::string source = "levels/island" + std::to_string(island) + "/level" + std::to_string(number) + ".json";
  const auto data = engine::content::LoadJson(source);
  if (!data) return nullptr;
  auto& object = scene.CreateObject("Level" + std::to_string(number), &root);
  auto& level = object.AddComponent<Level>();
  level.levelType = LevelKinds::TypeOf(*data);
  level.levelIco = engine::Sprites::Get(data->value("levelIco", std::string()));
  level.moneyRequaired = CoinsToHundredths(*data, "moneyRequairedCoins", source);
  level.moneyRequairedABTEST = CoinsToHundredths(*data, "moneyRequairedABTESTCoins", source);
  for (const auto& part : data->value("parts", nlohmann::json::array())) {
    level.icos.push_back(engine::Sprites::Get(part.value("icon", std::string())));
  }
  auto& parts = scene.CreateObject("Parts", &object.transform());
  level.partsTransform = &parts.transform();
  // BuildParts may make fewer parts than the data lists, as it stops at eight, so the camera paths
  // are counted from its result.
  const int built = MachineBuilder::BuildParts(scene, parts.transform(), *data, source);
  auto& spawn = scene.CreateObject("Spawn", &object.transform());
  spawn.transform().localPosition = {0, 0.4f, 0};
  spawn.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});  // forward points down
  level.spawnTransform = &spawn.transform();
  auto& pathes = scene.CreateObject("Pathes", &object.transform());
  level.pathes = &pathes.transform();
  CameraPaths(scene, pathes.transform(), built);
  return &level;
}
}  // namespace

void Build(engine::Scene& scene, LevelController& controller) {
  const CrossSceneData& session = CrossSceneData::Current();
  auto& root = scene.CreateObject("Levels");
  controller.levelsTransform = &root.transform();
  // World numbers start at 1: for world 3 the list gets three entries, and only index 2 is filled.
  controller.worlds.assign(static_cast<std::size_t>(std::max(1, session.world)), {});
  // Only the session's island is built: the controller would remove every other island's
  // levels at once, so building them would only cost start-up time.
  auto& island = controller.worlds[static_cast<std::size_t>(session.world - 1)];
  for (int number = 1; number <= static_cast<int>(session.worldEconomyData.size()); ++number) {
    // A null result is pushed too, which keeps level n at index n - 1.
    island.lvls.push_back(BuildLevel(scene, root.transform(), session.world, number));
  }
}

}  // namespace LevelsBuilder
