#pragma once
// StoredValueRules: what the game accepts as the value of a stored key it knows, for values
// that come from outside (an imported save text): the same types and ranges its readers hold
// the save to. Keys the game does not know pass as they are, so that a text made by a later
// version loses nothing.
#include <string>
#include <string_view>

#include "engine/store/KeyValueTable.h"

namespace StoredValueRules {

// Empty when the value is acceptable; otherwise what is wrong with it.
std::string Check(std::string_view key, const engine::KeyValueTable::Value& value);

}  // namespace StoredValueRules
