/*
 * Press disarms before it calls the controller, so the flag and caption are back at rest whatever
 * the wipe does.
 */
#include "game/navigation/ResetDataConfirm.h"

#include "game/navigation/GameController.h"

void ResetDataConfirm::Press() {
  if (!armed) {
    armed = true;
    if (label) label->text = confirmText;
    return;
  }
  Disarm();
  if (GameController::instance) GameController::instance->ResetData();
}

void ResetDataConfirm::Disarm() {
  armed = false;
  if (label) label->text = askText;
}
