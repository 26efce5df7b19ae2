#pragma once
// Notifications: keeps one local notification scheduled two hours after the last moment the
// game was in front of the player, inviting them back for the passive income. It is moved out of
// the night: never due between 23:00 and 07:59, but at 08:00 instead. Kept across scene loads.
#include "engine/core/Component.h"
#include "engine/services/LocalNotifications.h"
#include "engine/time/Routine.h"
#include "engine/time/WallClock.h"

#include <string>

class Notifications : public engine::Behaviour<Notifications> {
 public:
  static constexpr float kRefreshSeconds = 30.0f;
  static constexpr const char* kChannel = "wa_0";
  static constexpr const char* kIcon = "icon_0";
  static inline Notifications* instance = nullptr;

  std::string n_20_min_head_eng = "Collect passive income";
  std::string n_20_min_head_chinese = "收集被动收入";
  std::string n_20_min_body_eng = "Your passive income is full!";
  std::string n_20_min_body_chinese = "您的被动收入已满！";

  const std::string& get_20_min_head() const;
  const std::string& get_20_min_body() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // When a notification scheduled at `now` is due: two hours on, out of the night.
  static engine::LocalDateTime FireTime(const engine::LocalDateTime& now);

 private:
  engine::Routine Refresh();
  void Schedule();
  engine::Notification next_;  // rewritten in place by each refresh
};
