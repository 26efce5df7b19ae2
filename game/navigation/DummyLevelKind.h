#pragma once
// DummyLevelKind: what a dummy level adds to the level scene: its dummies, conveyors and
// building (pieces of its parts), its own ball spawner with plain and gold dummy balls, the
// bricks and their puffs, and a brick drop point on the collectors of the parts whose level
// entry says "bricks".
namespace DummyLevelKind {

void Register();

}  // namespace DummyLevelKind
