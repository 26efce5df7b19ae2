#pragma once
// OldVersionChecker: a save left by an earlier version of the game is wiped once, and its
// player is greeted as a returning one. The save file is copied beside itself first
// ("save.db.before-wipe-<time>"); when that copy cannot be made nothing is wiped.
#include "engine/core/Component.h"

#include <filesystem>

class OldVersionChecker : public engine::Behaviour<OldVersionChecker> {
 public:
  static constexpr const char* kCheckKey = "CheckNum";
  static constexpr const char* kOldUserKey = "wasOldUser";

  // Runs in Awake, before the launch bookkeeping writes its own "session_num".
  void Awake() override;

  // The copy made, or an empty path (in-memory store, or the copy failed: `failed` then set).
  static std::filesystem::path CopySave(bool& failed);
};
