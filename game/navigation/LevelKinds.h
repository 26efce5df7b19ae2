#pragma once
// LevelKinds: what a kind of level (water tanks, lasers, dummies...) adds to the level scene
// beyond the plain machine: its own collector per part, pieces its parts name, the releasers and
// pools it plays with, and their looks. Each kind registers itself once from RegisterAll (one
// line per kind); the scene builders ask for the kind of the level they are building, and a kind
// that registered nothing builds the plain machine.
#include "engine/core/Scene.h"
#include "game/machine/Level.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>

struct LevelKind {
  // (scene, part, the piece's data, mirrored): one piece of a part, by the piece's name.
  using Piece = std::function<void(engine::Scene&, engine::Transform&, const nlohmann::json&, bool)>;
  // (scene, part, part number from 1, last part of the level, the part's entry in the level
  // file): the part's collector.
  using Collector = std::function<void(engine::Scene&, engine::Transform&, int, bool, const nlohmann::json&)>;

  Collector collector;  // empty: the plain collector (a Hall)
  std::map<std::string, Piece> pieces;
  // Once per level scene whose session level is of this kind: releasers, pools, controllers.
  // Gets the session level's data file.
  std::function<void(engine::Scene&, const nlohmann::json&)> systems;
  // After the machine's own looks: the kind's pieces and what it releases.
  std::function<void(engine::Scene&)> looks;
};

namespace LevelKinds {

// Registers every kind; later calls do nothing.
void RegisterAll();
void Register(Level::LevelType type, LevelKind kind);
// Null for a kind that registered nothing.
const LevelKind* Find(Level::LevelType type);
// A level file's "levelType": "Balls", "PushMechanisms", "Water", "Laser" or "Dummy" (Balls otherwise).
Level::LevelType TypeNamed(const std::string& name);
Level::LevelType TypeOf(const nlohmann::json& levelData);

}  // namespace LevelKinds
