/*
 * Awake settles once per store whether the save predates the check key. The wipe runs only after
 * CopySave reports no failure, and the check key is written last, so a failed copy leaves the
 * question open.
 */
#include "game/services/OldVersionChecker.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <string>

std::filesystem::path OldVersionChecker::CopySave(bool& failed) {
  failed = false;
  auto& store = engine::Store();
  const std::filesystem::path file = store.File();
  if (file.empty()) return {};
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path copy = file;
  // The suffix is joined straight onto the full file name, with the time in whole seconds:
  // "save.db" becomes "save.db.before-wipe-1700000000".
  copy += ".before-wipe-" + std::to_string(stamp);
  std::string error;
  if (!store.CopyTo(copy, error)) {
    engine::log::Error("could not copy " + file.string() + " before wiping it (" + error + "); the save is kept as it is");
    failed = true;
    return {};
  }
  return copy;
}

void OldVersionChecker::Awake() {
  auto& store = engine::Store();
  if (store.GetInt(kCheckKey, 0) != 0) return;
  if (store.HasKey("session_num")) {
    bool failed = false;
    const auto copy = CopySave(failed);
    if (failed) return;  // tried again at the next launch
    store.DeleteAll();
    store.SetInt(kOldUserKey, 1);
    engine::log::Warning("a save of an earlier version was wiped" +
                         (copy.empty() ? std::string() : "; its copy is " + copy.string()));
  }
  // Set for new players too, so that the "session_num" their first launch writes is not taken for
  // an old save later. It has to follow DeleteAll, which would erase it.
  store.SetInt(kCheckKey, 1);
}
