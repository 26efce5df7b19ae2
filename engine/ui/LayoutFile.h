#pragma once
// engine/ui/LayoutFile: interface layout as data. A list of entries, each naming objects by
// path under a root and giving them a rectangle, an image look and text settings:
//
//   { "path": "TopBar/Money",            slash-separated names under the root
//     "create": true,                    make the last object of the path if it is missing (decorations)
//     "active": false,                   the object's starting state, as a scene file gives it
//     "screen": "landscape",             only on screens of that shape ("portrait": the others),
//                                        as the screen is when the layout is applied
//     "range": [1, 4],                   with "{n}" in the path: one entry per n
//     "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
//     "size": [-40, 150], "offset": [0, -24],   sizeDelta and anchoredPosition, canvas units
//     "stretch": true,                   anchors 0 and 1, no size of its own
//     "step": [256, 0],                  added to offset for each n after the first
//     "anchorStep": [0.25, 0],           added to both anchors for each n after the first
//     "image": { "sprite": "panel_top", "sprites": [...one per n...], "color": "#RRGGBB",
//                "fill": "horizontal" | "vertical", "fillFromEnd": false, "raycast": true,
//                "uvRect": [0, 0, 14, 1] },      the part of a repeating picture shown (stripes)
//     "text":  { "text": "x2", "fontSize": 48, "color": "#FFFFFF", "bold": true,
//                "align": "left" | "center" | "right" | "top-left" | ... , "wrap": false,
//                "shrink": true } }
//
// A path segment "*" stands for every child. "image" and "text" add the component when the
// object has none; fields left out keep the component's values, so the game's own wiring (a
// sprite chosen in code, a label's text) is untouched unless the file says otherwise. Entries
// apply in order. A path that matches nothing is reported in one line and skipped.
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace engine::ui {

// Called for every object an entry reaches, after the entry's own fields: the place for fields
// the engine does not know. `n` is the entry's range value (0 without a range).
using LayoutExtra = std::function<void(GameObject& object, const nlohmann::json& entry, int n)>;

// Returns how many objects the entries reached.
int ApplyLayout(Scene& scene, GameObject& root, const nlohmann::json& entries, const std::string& source,
                const LayoutExtra& extra = {});

}  // namespace engine::ui
