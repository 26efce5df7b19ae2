#include "game/idle/TimeTicker.h"

#include "engine/core/Log.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/SpentTime.h"

#include <stdexcept>

std::string TimeTicker::StampKey() const { return std::to_string(CrossSceneData::Current().world) + key; }

void TimeTicker::Start() {
  // A replayed level starts afresh: the time since an earlier visit is not paid.
  if (CrossSceneData::Current().restart) SpentTime::Delete(StampKey());
  UpdateDeltaTime();
}

void TimeTicker::Update() {
  if (refreshing_ && !DreamControler::IsDreaming()) UpdateDeltaTime();
}

void TimeTicker::OnApplicationFocus(bool focused) {
  if (!focused) UpdateDeltaTime();  // the stamp becomes the moment of leaving
}

void TimeTicker::UpdateDeltaTime() {
  const std::string stamp = StampKey();
  double seconds = 0;
  try {
    seconds = SpentTime::GetSpentTime(stamp);
  } catch (const std::invalid_argument&) {
    // Nothing to measure from: the time away is lost, the stamp starts again from now.
    engine::log::Warning("stored " + stamp + " is not a moment; time away counts from now");
    SpentTime::Reset(stamp);
  }
  deltaTime = static_cast<float>(seconds);
}
