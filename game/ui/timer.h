#pragma once
// timer: a countdown shown on screen whose start moment is kept in the store, so it keeps
// running while the game is closed (the star menu's reward button, the free-gems offer).
// Finished when no time is left; `activeOnCreate` also counts it finished before its first
// reset.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

#include <string>

class timer : public engine::Behaviour<timer> {
 public:
  static constexpr float kRefreshSeconds = 1.0f;

  std::string keyName;  // the stored start moment
  int maxSeconds = 0;
  bool activeOnCreate = false;
  std::string completeText;  // shown when finished, if not empty
  engine::Text* timerText = nullptr;
  bool emptyCompleteText = false;
  engine::GameObject* completeObj = nullptr;  // shown when finished
  int currSecs = 0;
  engine::Event<> OnTick;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(timerText);
    map.Remap(completeObj);
  }

  bool complete() const;
  void ResetTimer();
  void SetMaxSeconds(int secs) { maxSeconds = secs; }

 private:
  engine::Routine RefreshLoop();
  bool Refresh();  // true while counting
  void StartRefresh();
  const std::string& FirstResetKey() const;

  engine::RoutineId loop_{};
  mutable std::string firstResetKey_;  // keyName + "FT", kept: checked twice a second
};
