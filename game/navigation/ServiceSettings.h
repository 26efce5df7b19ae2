#pragma once
// ServiceSettings: the addresses the game opens (the store page, the social page), from
// content/services.json: settings, not code. An address missing there is empty, and the button
// that would open it opens nothing.
#include "engine/core/Content.h"

#include <string>

namespace ServiceSettings {

inline std::string Url(const char* name) {
  const auto data = engine::content::LoadJson("services.json");
  return data ? data->value(name, std::string()) : std::string();
}

}  // namespace ServiceSettings
