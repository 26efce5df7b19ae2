#pragma once
// engine/ui/ColorText: colours written as text in data files and rich text: "#RGB", "#RRGGBB",
// "#RRGGBBAA" or one of a few names (white, black, red, green, blue, yellow, orange, grey).
#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace engine {

std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
