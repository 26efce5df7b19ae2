#include "game/idle/TimeTicker.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/SpentTime.h"

#include <stdexcept>

std::string TimeTicker::StampKey() const { return std::to_string(CrossSceneData::Current().world) + key; }

void TimeTicker::Start() {
  // A replayed level starts afresh: the time since an earlier visit is not paid.
  if (CrossSceneData::Current().restart) SpentTime::Delete(StampKey());
  UpdateDeltaTime();
  refreshing_ = true;
}

// A dream stops the refresh itself, so a game closed while dreaming keeps the dream's start.
bool TimeTicker::Present() const { return refreshing_ && !DreamControler::IsDreaming(); }

// Only the stamp moves: the measured time away stays for the controllers that have yet to read it.
void TimeTicker::Stamp() {
  sinceStamp_ = 0;
  SpentTime::Reset(StampKey());
}

void TimeTicker::Update() {
  sinceStamp_ += engine::Time::unscaledDeltaTime();
  if (sinceStamp_ >= kRefreshSeconds && Present()) Stamp();
}

void TimeTicker::OnDestroy() {
  if (Present()) Stamp();
  if (instance == this) instance = nullptr;
}

void TimeTicker::OnApplicationFocus(bool focused) {
  if (!focused) UpdateDeltaTime();  // the stamp becomes the moment of leaving
}

void TimeTicker::UpdateDeltaTime() {
  const std::string stamp = StampKey();
  // An unreadable stamp gives nothing to measure from: the time away then counts from now.
  deltaTime = static_cast<float>(SpentTime::GetSpentTime(stamp));
}
