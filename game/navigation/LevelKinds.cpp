/*
 * Keeps one table from level type to what that kind adds to the scene. Find fills the table on
 * first use, so callers need not call RegisterAll themselves.
 */
#include "game/navigation/LevelKinds.h"

#include "game/navigation/DummyLevelKind.h"
#include "game/navigation/LaserLevelKind.h"
#include "game/navigation/WaterLevelKind.h"


#include <nlohmann/json.hpp>

namespace LevelKinds {
namespace {
// Built on first call, so it exists whenever a kind registers.
std::map<Level::LevelType, LevelKind>& Kinds() {
  static std::map<Level::LevelType, LevelKind> kinds;
  return kinds;
}
}  // namespace

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  // One line per kind.
  DummyLevelKind::Register();
  WaterLevelKind::Register();
  LaserLevelKind::Register();
}

// Registering a type again replaces its earlier entry.
void Register(Level::LevelType type, LevelKind kind) { Kinds()[type] = std::move(kind); }

const LevelKind* Find(Level::LevelType type) {
  RegisterAll();
  const auto it = Kinds().find(type);
  // The pointer goes into the table itself, whose entries stay put as others are added.
  return it == Kinds().end() ? nullptr : &it->second;
}

Level::LevelType TypeNamed(const std::string& name) {
  if (name == "PushMechanisms") return Level::LevelType::PushMechanisms;
  if (name == "Water") return Level::LevelType::Water;
  if (name == "Laser") return Level::LevelType::Laser;
  if (name == "Dummy") return Level::LevelType::Dummy;
  return Level::LevelType::Balls;
}

Level::LevelType TypeOf(const nlohmann::json& levelData) {
  // The object check comes first because value() throws on other JSON types, such as null.
  return levelData.is_object() ? TypeNamed(levelData.value("levelType", std::string("Balls"))) : Level::LevelType::Balls;
}

}  // namespace LevelKinds
