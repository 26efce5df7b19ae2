#pragma once
// WaterLevelKind: a water level is a chain of tanks. Each part's collector is a box that counts
// the water balls (BoxPulsator) and shoots them on into the next tank; part 1 carries the
// emitter; parts may have teleports and currents. The scene gets the water ball pool, the
// camera-carrying ball and a catcher under the machine.
namespace WaterLevelKind {

void Register();

}  // namespace WaterLevelKind
