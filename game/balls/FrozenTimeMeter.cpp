/*
 * Sorts the real time of each frame into running or frozen, and books frozen time under one cause,
 * so the causes add up to the frozen total. Frame picks the cause, Add finds or creates its entry,
 * and Summary prints them.
 */
#include "game/balls/FrozenTimeMeter.h"

#include "engine/time/Time.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/ui/TutorController.h"

#include <cstdio>
#include <cstring>

namespace {
bool StarRewardWaits() {
  const ThreeGoldBallsController* stars = ThreeGoldBallsController::instance;
  return stars && stars->canClaim && stars->collectMenu && stars->collectMenu->activeInHierarchy();
}
}  // namespace

void FrozenTimeMeter::Frame(double realSeconds) {
  total_ += realSeconds;
  if (engine::Time::timeScale() > 0) return;
  frozen_ += realSeconds;
  // The first match takes the whole frame: a tutorial under the idle screen counts as idle screen.
  if (DreamControler::IsDreaming()) {
    Add("idle screen", "", realSeconds);
  } else if (TutorController::onTutor) {
    Add("tutorial ", TutorController::step, realSeconds);
  } else if (StarRewardWaits()) {
    Add("star reward popup", "", realSeconds);
  } else {
    Add("other", "", realSeconds);
  }
}

// Causes are few and named by literals: compared in place, so a steady frozen frame allocates
// nothing.
void FrozenTimeMeter::Add(const char* kind, const char* detail, double seconds) {
  const std::size_t kindLength = std::strlen(kind);
  for (Cause& cause : causes_) {
    // "tutorial gold ball" matches as "tutorial " plus "gold ball". The first test must stay
    // first: on a name shorter than `kind`, the second would throw for a start past the end.
    if (cause.name.compare(0, kindLength, kind) == 0 && cause.name.compare(kindLength, std::string::npos, detail) == 0) {
      cause.seconds += seconds;
      return;
    }
  }
  causes_.push_back({std::string(kind) + detail, seconds});
}

std::string FrozenTimeMeter::Summary() const {
  char line[96];
  std::snprintf(line, sizeof line, "frozen %.0f s of %.0f s (%.1f %%)", frozen_, total_, 100 * frozenShare());
  std::string out = line;
  for (std::size_t i = 0; i < causes_.size(); ++i) {
    std::snprintf(line, sizeof line, " %.0f s", causes_[i].seconds);
    out += (i == 0 ? ": " : ", ") + causes_[i].name + line;
  }
  return out;
}
