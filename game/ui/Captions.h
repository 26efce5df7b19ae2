#pragma once
// Captions: the Chinese of the interface's fixed English captions, from content/ui/captions.json.
#include <string>
#include <string_view>

namespace Captions {

// The Chinese caption, or empty when the file has none (symbols and names stay as they are).
std::string Chinese(std::string_view english);
// Captions the file says need no translation ("OK", "x3", the game's name).
bool KeptAsIs(std::string_view caption);

}  // namespace Captions
