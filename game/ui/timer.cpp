/*
 * Shows a countdown and decides when it is over. A coroutine calls Refresh, which updates currSecs
 * and the text, until Refresh reports the end; ResetTimer stores a new start and begins the loop
 * again. complete() answers from the currSecs of the latest refresh.
 */
#include "game/ui/timer.h"

#include "engine/store/KeyValueStore.h"
#include "game/economy/TimerTool.h"
#include "game/ui/OptionalUi.h"

#include <cstdio>

void timer::Start() {
  OptionalUi::Show(completeObj, false);
  StartRefresh();
}

void timer::StartRefresh() {
  // Only one loop may run, or a reset during a countdown would leave two refreshing the same text.
  if (loop_) StopCoroutine(loop_);
  loop_ = StartCoroutine(RefreshLoop());
}

engine::Routine timer::RefreshLoop() {
  while (Refresh()) co_await engine::WaitForSeconds(kRefreshSeconds);
  // Forgets the ended loop, so the next StartRefresh doesn't try to stop it.
  loop_ = {};
}

bool timer::Refresh() {
  currSecs = static_cast<int>(TimerTools::TimerTool::getSpentTime(keyName, maxSeconds));
  // One that counts as finished before its first reset also reads as finished: a countdown on
  // a button that is already available would only confuse.
  const bool neverReset = activeOnCreate && engine::Store().GetInt(FirstResetKey(), 0) == 0;
  const bool finished = currSecs <= 0 || neverReset;
  std::string text = completeText;
  if (!finished || completeText.empty()) {
    char buffer[32];
    // 3725 seconds give 1, 2 and 5, shown as "01:02:05"; below an hour the hours are left out, so
    // 125 becomes "02:05".
    const int h = currSecs / 3600, m = currSecs / 60 % 60, s = currSecs % 60;
    if (currSecs >= 3600) {
      std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", h, m, s);
    } else {
      std::snprintf(buffer, sizeof buffer, "%02d:%02d", currSecs / 60, s);
    }
    text = buffer;
  }
  OptionalUi::SetText(timerText, text);
  // Listeners run on the finishing refresh too, after the text is set and before it may be cleared
  // below.
  OnTick.Invoke();
  if (!finished) return true;
  if (timerText) {
    if (emptyCompleteText) timerText->text.clear();
    OptionalUi::Show(completeObj, true);
  }
  return false;
}

const std::string& timer::FirstResetKey() const {
  // The 2 is the length of "FT". Comparing length and prefix rebuilds the key if keyName has
  // changed since the last call.
  if (firstResetKey_.size() != keyName.size() + 2 || firstResetKey_.compare(0, keyName.size(), keyName) != 0) {
    firstResetKey_ = keyName + "FT";
  }
  return firstResetKey_;
}

bool timer::complete() const {
  if (activeOnCreate && engine::Store().GetInt(FirstResetKey(), 0) == 0) return true;
  return currSecs <= 0;
}

void timer::ResetTimer() {
  // Must be stored before the refresh below; otherwise a timer with activeOnCreate would still
  // count as never reset and finish at once.
  engine::Store().SetInt(FirstResetKey(), 1);
  TimerTools::TimerTool::resetTime(keyName);
  OptionalUi::Show(completeObj, false);
  StartRefresh();  // refreshes at once
}
