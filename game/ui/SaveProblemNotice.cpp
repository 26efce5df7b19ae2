/*
 * Polls the store and shows the banner for as long as it reports a save problem.
 */
#include "game/ui/SaveProblemNotice.h"

#include "engine/store/KeyValueStore.h"
#include "game/ui/OptionalUi.h"

void SaveProblemNotice::Start() {
  // Checked at once, so an existing problem shows without the first wait.
  Refresh();
  StartCoroutine(Watch());
}

engine::Routine SaveProblemNotice::Watch() {
  while (true) {
    co_await engine::WaitForSecondsRealtime(kCheckSeconds);
    Refresh();
  }
}

void SaveProblemNotice::Refresh() {
  const bool failing = !engine::Store().SaveProblem().empty();
  OptionalUi::Show(banner, failing);
}
