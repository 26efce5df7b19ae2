#pragma once
// ForgeMenuBuilder: the forge's button on the level screen (lit while one level is affordable),
// its production bar, and its menu: level and milestone bar, income now and after the chosen
// purchase, the gems and the next boost level, the 1 / 10 / 50 / max choice and the buy button.
#include "engine/core/Scene.h"

class Forge;
class ForgeController;

namespace ForgeMenuBuilder {

// The button and the production bar belong with the screen's other controls, under its popups.
void BuildControls(engine::Scene& scene, engine::GameObject& canvas, Forge& forge, ForgeController* production);
void BuildMenu(engine::Scene& scene, engine::GameObject& canvas, Forge& forge, engine::Transform* gemsCounter);

}  // namespace ForgeMenuBuilder
