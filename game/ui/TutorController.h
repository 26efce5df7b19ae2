#pragma once
// TutorController: the flag that a tutorial step is in progress, shared by every step's owner.
//
// A step starts only while the flag is clear and clears it when the player has done what the
// step points at; features that would start their own first-time hints wait while it is set.
// Each level scene starts with no step in progress: creating the controller clears the flag.
#include "engine/core/Component.h"

class TutorController : public engine::Behaviour<TutorController> {
 public:
  static inline bool onTutor = false;
  static inline const char* step = "";  // the step in progress, named for the tools' summaries

  static void Begin(const char* name) {
    onTutor = true;
    step = name;
  }
  void Awake() override { onTutor = false; }
};
