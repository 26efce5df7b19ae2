#pragma once
// engine/services/LocalNotifications: notifications the device shows at a given local time,
// while the game is closed. The desktop has no such service: the recorder keeps what the game
// asked for (and, given a file, writes the pending ones there as JSON lines), so that tests and
// players can see it.
#include "engine/time/WallClock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Notification {
  std::string channel, title, text, icon;
  LocalDateTime fireTime;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
  // Scheduled and shown ones alike.
  virtual void CancelAll() = 0;
  virtual void Send(const Notification& notification) = 0;
  // Every pending one cancelled and this one scheduled: how a refresh moves its notification on.
  virtual void Replace(const Notification& notification) {
    CancelAll();
    Send(notification);
  }
};

class RecordingNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override;
  void CancelAll() override;
  void Send(const Notification& notification) override;
  // Kept in place, so that a refresh every half minute costs no memory.
  void Replace(const Notification& notification) override;

  std::vector<Notification> pending;
  std::vector<std::string> channels;
  std::filesystem::path file;  // empty: kept in memory only

 private:
  void Write() const;
};

// The service the game uses; nullptr restores the recorder. The caller keeps ownership.
LocalNotifications& Notifications();
void SetNotifications(LocalNotifications* service);

}  // namespace engine
