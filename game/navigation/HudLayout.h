#pragma once
// HudLayout: where the level screen's interface objects sit and how they look, from
// content/ui/level_screen.json: the canvas settings and the layout entries (see
// engine/ui/LayoutFile). Adds the canvas to the HUD's root and decorations the file asks for
// (panels, icons, labels) without touching how HudBuilder wired the objects to the game.
//
// Besides the engine's fields, an entry may give "currencySprites": one sprite per currency
// number, of which the object's image shows the current island's (SetCurrencySpriteByID).
#include "engine/core/Scene.h"

namespace HudLayout {

void Apply(engine::Scene& scene, engine::GameObject& canvas);
// The same for another screen's layout file under content/ ("ui/map_screen.json").
void ApplyFile(engine::Scene& scene, engine::GameObject& canvas, const char* source);

}  // namespace HudLayout
