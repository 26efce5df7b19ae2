#pragma once
// LaserLevelKind: a laser level is a machine of mirrors. Part 1 carries the emitter; each part's
// collector counts lasers (LaserHall); parts may have dividers, teleporters, zero-gravity fields
// and gates. The scene gets the laser pool with its follow laser and a canvas under the machine
// that takes strays out of play.
namespace LaserLevelKind {

void Register();

}  // namespace LaserLevelKind
