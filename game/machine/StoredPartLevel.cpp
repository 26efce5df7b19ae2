/*
 * Reads a part's level from the store and forces it into the range from 0 to kMaxLevel.
 */
#include "game/machine/StoredPartLevel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace StoredPartLevel {

int Read(std::string_view key, int missing) {
  engine::KeyValueStore& store = engine::Store();
  const int level = store.GetInt(key, missing);
  if (level >= 0 && level <= kMaxLevel) return level;
  const int bounded = level < 0 ? 0 : kMaxLevel;
  engine::log::Error("stored " + std::string(key) + " = " + std::to_string(level) +
                     " is beyond any level play reaches; read as " + std::to_string(bounded));
  // Writing the bounded value back lets the next read find it in range and log nothing.
  store.SetInt(key, bounded);
  return bounded;
}

}  // namespace StoredPartLevel
