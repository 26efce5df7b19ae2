/*
 * Turns the level's earned money into a segmented bar, a text and a one-time completion. Start
 * collects the segments, reads the required money and derives the thresholds, then a coroutine
 * repeats the three updates for as long as it runs. UpdateProgress can also be called from outside
 * between beats, and relies on Start having sized the thresholds to the collected parts.
 * Completion is kept in the store under two keys built from the level key.
 */
#include "game/machine/ProgressController.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/machine/LevelController.h"
#include "game/services/ABTestingController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/MenusQueueController.h"

#include <cstdlib>

namespace {
// Fills are display values, computed in doubles: the nearest double to each amount, which is
// what reading its decimal text would give.
double ToDouble(const BigInteger& amount) { return amount.ToDouble(); }

// The static zero gives the returned reference something that outlives the call when there is no
// money controller.
const BigInteger& EarnedTotal() {
  static const BigInteger zero;
  return MoneyController::instance ? MoneyController::instance->TotalMoney() : zero;
}
}  // namespace

void ProgressController::Awake() { instance = this; }

void ProgressController::OnDestroy() {
  // Cleared only by its owner, so a newer controller that has already registered itself stays
  // reachable.
  if (instance == this) instance = nullptr;
}

void ProgressController::Start() {
  // Parts are kept in child order because UpdateProgress pairs parts_[i] with coinsReqSum[i]. A
  // child without a ProgressPart gets no segment.
  parts_.clear();
  if (partsTransform) {
    for (engine::Transform* child : partsTransform->children()) {
      if (auto* part = child->gameObject().GetComponent<ProgressPart>()) parts_.push_back(part);
    }
  }
  partsCount = static_cast<int>(parts_.size());
  const std::string& levelKey = CrossSceneData::Current().levelKey;
  finishedKey_ = levelKey + "finished";
  alreadyFinishedKey_ = levelKey + "alreadyFinished";
  required_ = RequiredMoney();
  ComputeThresholds(required_, partsCount);
  UpdateProgress();
  UpdateProgressText();
  StartCoroutine(RefreshLoop());
}

engine::Routine ProgressController::RefreshLoop() {
  while (true) {
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
    UpdateProgress();
    UpdateProgressText();
    CheckComplete();
  }
}

BigInteger ProgressController::RequiredMoney() const {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level) return BigInteger(0);
  const bool abEconomy = ABTestingController::instance && ABTestingController::instance->economy_type == 2;
  return abEconomy ? level->moneyRequairedABTEST.value() : level->moneyRequaired.value();
}

void ProgressController::ComputeThresholds(const BigInteger& required, int segments) {
  coinsReq.assign(static_cast<std::size_t>(segments), BigInteger(0));
  coinsReqSum.assign(static_cast<std::size_t>(segments), BigInteger(0));
  for (int i = 0; i < segments; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Halves the required money once for each segment still to come: 800 over three segments gives
    // ends at 200, 400 and 800. The division truncates, but the last divisor is 1, so the last end
    // is exactly the required money.
    coinsReqSum[index] = required / BigInteger::Pow(BigInteger(2), static_cast<unsigned>(segments - 1 - i));
    coinsReq[index] = coinsReqSum[index] - required / BigInteger::Pow(BigInteger(2), static_cast<unsigned>(segments - i));
  }
  segmentStarts_.resize(static_cast<std::size_t>(segments));
  for (std::size_t i = 0; i < segmentStarts_.size(); ++i) {
    segmentStarts_[i] = i == 0 ? 0.0 : ToDouble(coinsReqSum[i] - coinsReq[i]);
  }
}

void ProgressController::UpdateProgress() {
  const BigInteger& earned = EarnedTotal();
  const double n = partsCount > 0 ? partsCount : 1;
  double fill = 0;
  bool currentFound = false;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    // The comparison is strict, so a segment filled exactly to its end is still Current. With ends
    // at 200, 400 and 800 and 300 earned, the first segment is open and adds 1/3, the second is
    // half full and adds 1/6, and the bar stands at 0.5.
    if (earned > coinsReqSum[i]) {
      parts_[i]->Show(ProgressPart::Look::Open);
      fill += 1.0 / n;
      continue;
    }
    if (currentFound) {
      parts_[i]->Show(ProgressPart::Look::Closed);
      continue;
    }
    currentFound = true;
    parts_[i]->Show(ProgressPart::Look::Current);
    const double start = i < segmentStarts_.size() ? segmentStarts_[i] : 0.0;
    const double width = ToDouble(coinsReq[i]);
    const double f = width > 0 ? (ToDouble(earned) - start) / width : 0.0;
    if (parts_[i]->fillImg) parts_[i]->fillImg->SetFillAmount(static_cast<float>(f));
    fill += f / n;
    if (fillImg) fillImg->SetFillAmount(static_cast<float>(fill));
    time = fillImg ? fillImg->fillAmount() : static_cast<float>(fill);
    const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
    // While the level has unopened parts the bar shows their share instead, such as 2 of 5 as 0.4.
    // `time` was taken just above and keeps the fill based on money.
    if (level && level->partsOpen < static_cast<int>(level->levelParts.size()) && fillImg) {
      fillImg->SetFillAmount(static_cast<float>(level->partsOpen) / static_cast<float>(level->levelParts.size()));
    }
  }
  // With no current segment the loop never touched the bar, so it is filled here.
  if (!currentFound && fillImg) fillImg->SetFillAmount(1.0f);
}

void ProgressController::UpdateProgressText() {
  if (!progressText) return;
  // Written in place: the text is refreshed twice a second for the life of the level.
  std::string& text = progressText->text;
  text = StringFormats::FormatBigInt(EarnedTotal(), 3);
  text += '/';
  text += StringFormats::FormatBigInt(required_, 3);
}

void ProgressController::CheckComplete() {
  engine::KeyValueStore& store = engine::Store();
  if (store.GetInt(finishedKey_, 0) != 0) return;
  if (EarnedTotal() < required_) return;
  // The gear hangs on its own key, apart from finishedKey_, so finishing again after finishedKey_
  // alone is cleared shows the other bar and adds no second gear.
  const bool firstTime = store.GetInt(alreadyFinishedKey_, 0) == 0;
  if (firstTime) {
    store.SetInt(alreadyFinishedKey_, 1);
    store.SetInt("gears", store.GetInt("gears", 0) + 1);
  }
  if (gearsObj) gearsObj->SetActive(firstTime);
  if (firstBar) firstBar->SetActive(firstTime);
  if (otherBar) otherBar->SetActive(!firstTime);
  if (TreckEventsController::instance) TreckEventsController::instance->Check_Levels_Finished();
  store.SetInt("onelevelfinished", 1);
  store.SetInt(finishedKey_, 1);
  complete = true;
  if (levelUpButt && MenusQueueController::instance) MenusQueueController::instance->AddMenu(*levelUpButt);
}
